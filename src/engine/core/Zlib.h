#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/core/Bytes.h"

// zlib streams (RFC 1950): deflate at the best compression level with the zlib header and check sum, and inflate.
namespace mw {

class Zlib {
public:
    static constexpr std::size_t kDefaultLimit = std::size_t{256} << 20;

    static Bytes Deflate(std::span<const std::uint8_t> bytes);
    /// Nothing for a stream that is broken, cut short, or would inflate beyond `limit` bytes.
    static std::optional<Bytes> Inflate(std::span<const std::uint8_t> stream, std::size_t limit = kDefaultLimit);
};

}  // namespace mw

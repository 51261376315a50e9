#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The MD5 message digest (RFC 1321). It names cached downloads; it is not fit to protect anything.
namespace mw {

class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    static Digest Of(std::span<const std::uint8_t> bytes);
    /// The 32 lower-case hexadecimal digits of the digest of the text's bytes.
    static std::string Hex(std::string_view text);
};

}  // namespace mw

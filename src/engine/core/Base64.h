#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"

// Base64 with the standard alphabet and padding, no line breaks (RFC 4648), as saves and transfer bundles use it.
namespace mw {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view text) { return Encode(AsBytes(text)); }
    /// Nothing when the text is not Base64; white space between the characters is skipped.
    static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace mw

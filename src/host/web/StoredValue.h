#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"

// How a file's bytes become the text that the browser's storage holds: readable UTF-8 as it is, anything else as
// Base64, each behind a one-letter mark so that reading back gives the very same bytes.
namespace mw {

class StoredValue {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    /// Nothing for a text that no Encode made.
    static std::optional<Bytes> Decode(std::string_view stored);
};

}  // namespace mw

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mw {

/// Converts between UTF-8 and code points. A byte that starts no valid sequence decodes to U+FFFD on its own, so
/// broken text still shows, every character it can, and never throws.
class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& out, char32_t code);
    /// Counts characters, not bytes.
    static std::size_t Length(std::string_view text);

    static constexpr char32_t kReplacement = 0xFFFD;
};

}  // namespace mw

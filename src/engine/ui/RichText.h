#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace mw {

/// One visible character of a text with the colour and weight its tags gave it.
struct StyledChar {
    char32_t code;
    Color color;
    bool bold;
};

/// Reads the tags of a text: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red>, <color="red">, </color>, <b> and </b>.
/// Tags nest, a tag left open holds to the end, a stray closing tag is dropped, and anything else in angle brackets
/// is shown as it is written.
class RichText {
public:
    static std::vector<StyledChar> Parse(std::string_view text, Color base, bool tags = true);
    /// A colour as a tag writes it: "#RGB", "#RRGGBB", "#RRGGBBAA" or a name, with or without quotes.
    static std::optional<Color> ParseColor(std::string_view value);
    /// The text without its tags.
    static std::string Strip(std::string_view text);
};

}  // namespace mw

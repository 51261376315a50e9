/*
 * Turns field text from scene files into numbers, flags, colours and lists of parts. The trimming
 * and splitting functions return views into the caller's text, which must outlive them; the
 * converters pass text they do not accept to Reject, which throws.
 */
#include "engine/scene/SceneValue.h"

#include <stdexcept>

#include <fmt/format.h>

namespace mw::scenevalue {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> parts;
    // Blank text gives no parts, but empty parts between commas are kept: "a,,b" gives three and
    // "a," gives two.
    if (Trim(text).empty()) return parts;
    for (;;) {
        const auto comma = text.find(',');
        parts.push_back(Trim(text.substr(0, comma)));
        if (comma == std::string_view::npos) return parts;
        text.remove_prefix(comma + 1);
    }
}

std::vector<std::string_view> SplitSpaces(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        // Trimming on each round makes a run of whitespace count as one separator, so " 1  2 "
        // gives "1" and "2".
        text = Trim(text);
        if (text.empty()) return parts;
        const auto space = text.find_first_of(" \t\r\n");
        parts.push_back(text.substr(0, space));
        if (space == std::string_view::npos) return parts;
        text.remove_prefix(space);
    }
}

void Reject(std::string_view text, std::string_view wanted) {
    throw std::invalid_argument(fmt::format("'{}' is not {}", text, wanted));
}

float Float(std::string_view text) {
    const auto value = ParseFloat(text);
    if (!value) Reject(text, "a number");
    return *value;
}

double Double(std::string_view text) {
    const auto value = ParseDouble(text);
    if (!value) Reject(text, "a number");
    return *value;
}

bool Bool(std::string_view text) {
    // The match is exact: "True" or a padded " true" is rejected.
    if (text == "true") return true;
    if (text == "false") return false;
    Reject(text, "true or false");
}

Color ParseColor(std::string_view text) {
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    std::uint32_t value = 0;
    const std::string_view digits = text.substr(shaped ? 1 : 0);
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops at the first character that is not a hex digit, so the end pointer must be
    // checked to refuse "#12345G".
    if (!shaped || result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        Reject(text, "a colour (#RRGGBB or #RRGGBBAA)");
    if (digits.size() == 6) return Color::Hex(value);
    // For "#FF800040" the shift leaves FF8000 as the colour, and the low byte 40, which is 64,
    // gives an alpha of 64/255, about 0.25.
    return Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

}  // namespace mw::scenevalue

/*
 * Turns tagged text into a flat list of characters, each with its own colour and weight. Parse
 * scans for '<' and asks ReadTag whether a known tag starts there. It keeps a stack of colours and
 * a count of open bold tags, and emits the text between tags in runs, under the style in force at
 * that point. Strip goes through the same parser, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/ui/Utf8.h"

namespace mw {
namespace {

// The names take the tones of the interface rather than pure primaries, so that named colours sit well on its panels.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 10> kNamedColors{{
    {"white", 0xFFFFFF},
    {"black", 0x000000},
    {"red", 0xEE5350},
    {"green", 0x1E8535},
    {"blue", 0x2590D2},
    {"yellow", 0xFFC93C},
    {"orange", 0xF2A23C},
    {"purple", 0x7B5BDB},
    {"grey", 0x71658A},
    {"gray", 0x71658A},
}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char matters: std::tolower is undefined for the negative values that bytes of
    // non-ASCII text can have as plain char.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
    std::array<int, 8> values{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) return std::nullopt;
    }
    const auto pair = [&values](int at) { return static_cast<float>(values[at] * 16 + values[at + 1]) / 255; };
    // A single digit stands for itself doubled: A is 10 * 17 = 170, the same as AA.
    const auto single = [&values](int at) { return static_cast<float>(values[at] * 17) / 255; };
    switch (digits.size()) {
        case 3: return Color{single(0), single(1), single(2), 1};
        case 6: return Color{pair(0), pair(2), pair(4), 1};
        case 8: return Color{pair(0), pair(2), pair(4), pair(6)};
        default: return std::nullopt;
    }
}

struct Tag {
    enum Kind { Color, EndColor, Bold, EndBold } kind;
    // Qualified because the enumerator Color hides the type inside this struct. Only a tag of that
    // kind gives it a meaningful value.
    mw::Color color;
    std::size_t length;  // bytes, brackets included
};

// The tag at the start of `text`, which begins with '<'; nothing when it is no tag this reader knows.
std::optional<Tag> ReadTag(std::string_view text) {
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    // Lower case throughout, so <B> and <COLOR=Red> work too. Spaces are not trimmed, so "<b >" is
    // no tag.
    const std::string body = Lower(text.substr(1, close - 1));
    const std::size_t length = close + 1;
    if (body == "b") return Tag{Tag::Bold, {}, length};
    if (body == "/b") return Tag{Tag::EndBold, {}, length};
    if (body == "/color") return Tag{Tag::EndColor, {}, length};
    constexpr std::string_view kColor = "color=";
    if (!body.starts_with(kColor)) return std::nullopt;
    const auto color = RichText::ParseColor(std::string_view(body).substr(kColor.size()));
    if (!color) return std::nullopt;
    return Tag{Tag::Color, *color, length};
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    // The length check keeps a lone quote from counting as both ends; quotes that differ stay in
    // the value, which then matches no colour.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (value.starts_with('#')) return ParseHex(value.substr(1));
    const std::string name = Lower(value);
    const auto named =
        std::ranges::find(kNamedColors, std::string_view(name), &std::pair<std::string_view, std::uint32_t>::first);
    if (named == kNamedColors.end()) return std::nullopt;
    return Color::Hex(named->second);
}

std::vector<StyledChar> RichText::Parse(std::string_view text, Color base, bool tags) {
    std::vector<StyledChar> chars;
    chars.reserve(text.size());
    // The base colour stays at the bottom and is never popped, so back() is valid throughout.
    std::vector<Color> colors{base};
    int bold = 0;
    std::size_t plainStart = 0;
    // Emits the bytes from plainStart up to `end` in the current style, so it has to run before a
    // tag changes the colours or the bold count.
    const auto flushPlain = [&](std::size_t end) {
        for (const char32_t code : Utf8::Decode(text.substr(plainStart, end - plainStart))) {
            chars.push_back({code, colors.back(), bold > 0});
        }
    };
    // Going byte by byte is enough, as no byte of a longer UTF-8 sequence equals '<'. With `tags`
    // off the loop is skipped and the last flush emits the whole text as written.
    for (std::size_t at = 0; tags && at < text.size(); ++at) {
        if (text[at] != '<') continue;
        const auto tag = ReadTag(text.substr(at));
        // plainStart stays where it is, so the unknown tag comes out with the next run as plain
        // text.
        if (!tag) continue;
        flushPlain(at);
        switch (tag->kind) {
            // Scaled by the base's alpha, so that fading a text fades its coloured parts too: 0.5
            // in the tag on a base of 0.5 gives 0.25.
            case Tag::Color: colors.push_back(tag->color.WithAlpha(tag->color.a * base.a)); break;
            case Tag::EndColor:
                if (colors.size() > 1) colors.pop_back();
                break;
            case Tag::Bold: ++bold; break;
            // Held at zero, or a stray </b> would cancel the next <b>.
            case Tag::EndBold: bold = std::max(0, bold - 1); break;
        }
        // Stops on the '>' because the loop adds one more: for "<b>" at 0, `at` becomes 2 and
        // plain text resumes at 3.
        at += tag->length - 1;
        plainStart = at + 1;
    }
    flushPlain(text.size());
    return chars;
}

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    for (const StyledChar& c : Parse(text, kWhite)) Utf8::Append(plain, c.code);
    return plain;
}

}  // namespace mw

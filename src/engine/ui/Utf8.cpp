/*
 * Converts in both directions one code point at a time. Decode and Length both step through the
 * text with DecodeOne, so Length equals the number of code points Decode yields, replacements
 * included. Append writes a single code point and Encode repeats it over a string; a code point
 * that UTF-8 cannot carry goes out as the replacement character.
 */
#include "engine/ui/Utf8.h"

namespace mw {
namespace {

struct Decoded {
    char32_t code;
    std::size_t bytes;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// One sequence at the start of `text`. Overlong forms, surrogates and values past U+10FFFF are refused, since they
// are the usual way to smuggle a character past a check.
Decoded DecodeOne(std::string_view text) {
    // `text` must not be empty; both callers loop only while bytes are left.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    struct Form {
        unsigned char mask, bits;
        std::size_t length;
        char32_t least;
    };
    static constexpr Form kForms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    for (const Form& form : kForms) {
        // The euro sign E2 82 AC fails the first row and fits the second, since E2 & F0 is E0. The
        // bits then grow from 2 to 0x82 to 0x20AC.
        if ((lead & form.mask) != form.bits) continue;
        if (text.size() < form.length) return {Utf8::kReplacement, 1};
        char32_t code = lead & static_cast<unsigned char>(~form.mask);
        for (std::size_t i = 1; i < form.length; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (!IsContinuation(byte)) return {Utf8::kReplacement, 1};
            code = (code << 6) | (byte & 0x3F);
        }
        // C0 80 has the right shape but yields 0, below the row's least 0x80. It is refused, and
        // each of the two bytes becomes a replacement of its own.
        const bool valid = code >= form.least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        return valid ? Decoded{code, form.length} : Decoded{Utf8::kReplacement, 1};
    }
    return {Utf8::kReplacement, 1};
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string codes;
    // A code point takes at least one byte, so this is room enough for the whole result.
    codes.reserve(text.size());
    while (!text.empty()) {
        const Decoded decoded = DecodeOne(text);
        codes.push_back(decoded.code);
        text.remove_prefix(decoded.bytes);
    }
    return codes;
}

void Utf8::Append(std::string& out, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
    const auto put = [&out](unsigned value) { out.push_back(static_cast<char>(value)); };
    if (code < 0x80) return put(code);
    if (code < 0x800) return put(0xC0 | (code >> 6)), put(0x80 | (code & 0x3F));
    if (code < 0x10000) return put(0xE0 | (code >> 12)), put(0x80 | ((code >> 6) & 0x3F)), put(0x80 | (code & 0x3F));
    put(0xF0 | (code >> 18));
    put(0x80 | ((code >> 12) & 0x3F));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t code : text) Append(out, code);
    return out;
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        text.remove_prefix(DecodeOne(text).bytes);
        ++count;
    }
    return count;
}

}  // namespace mw

/*
 * Appends JSON text to one string as the calls arrive, without building a tree. Keys and values
 * pass through BeforeValue, which decides on a comma from the stack of open objects and arrays and
 * from whether a key was just written. Begin calls push onto that stack and End calls pop it, so
 * the caller must pair them and follow each Key with one value.
 */
#include "engine/core/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "engine/core/NumberText.h"

namespace mw {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence at `i`, or 0 when the bytes there are not one.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The range allowed for the second byte. Some lead bytes narrow it: after 0xE0 and 0xF0 lower
    // values would be overlong forms, and after 0xF4 higher ones would pass U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead == 0xE0)
        length = 3, low = 0xA0;
    else if (lead == 0xED)
        length = 3, high = 0x9F;  // no surrogates
    else if (lead >= 0xE1 && lead <= 0xEF)
        length = 3;
    else if (lead == 0xF0)
        length = 4, low = 0x90;
    else if (lead >= 0xF1 && lead <= 0xF3)
        length = 4;
    else if (lead == 0xF4)
        length = 4, high = 0x8F;
    else
        return 0;
    // Tested before the later bytes are read, so a sequence cut off by the end of the text counts
    // as broken.
    if (i + length > s.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

void AppendEscaped(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            const std::size_t length = SequenceLength(s, i);
            if (length == 0) {
                out += kReplacement;
                // Skips one byte only, so that good text right after a broken one survives: 0xE2
                // followed by 'A' gives U+FFFD and then 'A'.
                ++i;
                continue;
            }
            out.append(s.substr(i, length));
            i += length;
            continue;
        }
        // Advances before the switch, because its cases continue a loop that has no step of its
        // own.
        ++i;
        switch (c) {
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            case '\b': out += "\\b"; continue;
            case '\f': out += "\\f"; continue;
            default: break;
        }
        if (u < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
            continue;
        }
        out += c;
    }
    out += '"';
}

template <class T>
std::string IntegerText(T value) {
    // The longest 64-bit number takes 20 characters. to_chars writes no terminator, so the length
    // comes from `result.ptr`.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

}  // namespace

// For {"a":1,"b":2}, the first key finds false on the stack and sets it to true, the 1 only uses
// up `afterKey_`, and the second key finds true and writes the comma. A value outside any
// container finds the stack empty.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (needsComma_.empty()) return;
    if (needsComma_.back()) text_ += ',';
    needsComma_.back() = true;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    text_ += '{';
    needsComma_.push_back(false);
}

void JsonWriter::EndObject() {
    text_ += '}';
    // The entry of the enclosing container was already set when this object began, so the next
    // sibling gets its comma.
    needsComma_.pop_back();
}

void JsonWriter::BeginArray() {
    BeforeValue();
    text_ += '[';
    needsComma_.push_back(false);
}

void JsonWriter::EndArray() {
    text_ += ']';
    needsComma_.pop_back();
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendEscaped(text_, name);
    text_ += ':';
    afterKey_ = true;
}

void JsonWriter::Null() {
    BeforeValue();
    Raw("null");
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    Raw(value ? "true" : "false");
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    Raw(IntegerText(value));
}

void JsonWriter::UInt(std::uint64_t value) {
    BeforeValue();
    Raw(IntegerText(value));
}

void JsonWriter::Float(float value) {
    // Must come before BeforeValue, since Null calls that itself; a second call could add a stray
    // comma.
    if (!std::isfinite(value)) return Null();
    BeforeValue();
    // "-0" would read back as the integer 0 and lose its sign.
    if (value == 0 && std::signbit(value)) return Raw("-0.0");
    Raw(ShortestFloatText(value));
}

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) return Null();
    BeforeValue();
    if (value == 0 && std::signbit(value)) return Raw("-0.0");
    Raw(ShortestDoubleText(value));
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendEscaped(text_, value);
}

}  // namespace mw

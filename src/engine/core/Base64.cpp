/*
 * Converts bytes to padded Base64 text and back, with one alphabet string behind both directions:
 * encoding indexes it, and decoding looks characters up in a 256-entry table built from it at
 * compile time. Decoding first drops white space and turns the other characters into numbers, then
 * checks and unpacks groups of four, so that padding can be judged by its position. A text that
 * breaks a rule gives no bytes at all, not the part decoded so far.
 */
#include "engine/core/Base64.h"

#include <array>

namespace mw {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Negative, so that they cannot collide with the six-bit values 0 to 63.
constexpr int kPad = -2, kSpace = -3, kInvalid = -1;

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    for (auto& entry : table) entry = kInvalid;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    table['='] = kPad;
    for (unsigned char c : {' ', '\t', '\r', '\n'}) table[c] = kSpace;
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        for (int shift : {18, 12, 6, 0}) text += kAlphabet[(group >> shift) & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 0) return text;
    // One or two bytes are left, and the missing ones count as zero bits. The single byte 0x4D
    // gives the group 0x4D0000, so the indices 19 and 16, and the text "TQ==".
    const std::uint32_t group = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    text += '=';
    return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    std::vector<int> values;
    values.reserve(text.size());
    for (const char c : text) {
        const int value = kDecode[static_cast<unsigned char>(c)];
        if (value == kInvalid) return std::nullopt;
        if (value != kSpace) values.push_back(value);
    }
    if (values.size() % 4 != 0) return std::nullopt;

    Bytes bytes;
    bytes.reserve(values.size() / 4 * 3);
    for (std::size_t g = 0; g < values.size(); g += 4) {
        const int a = values[g], b = values[g + 1], c = values[g + 2], d = values[g + 3];
        const bool last = g + 4 == values.size();
        // A group needs two real characters to hold even one byte.
        if (a < 0 || b < 0) return std::nullopt;
        // Padding is one '=' in the fourth place or two in the third and fourth, in the last group
        // only: "TQ==" passes, "TQ=A" does not.
        if (c == kPad && (d != kPad || !last)) return std::nullopt;
        if (d == kPad && !last) return std::nullopt;
        const std::uint32_t group = a << 18 | b << 12 | (c < 0 ? 0 : c) << 6 | (d < 0 ? 0 : d);
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (c != kPad) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (d != kPad) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

}  // namespace mw

/*
 * Builds identifiers from four 32-bit draws; both public methods share Format and differ only in
 * where the draws come from.
 */
#include "engine/core/Guid.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/Random.h"

namespace mw {
namespace {

template <class Draw>
std::string Format(Draw draw) {
    std::array<std::uint8_t, 16> bytes;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = draw();
        // Shifts take the lowest byte first whatever the machine's byte order, so a seed gives the
        // same text everywhere: 0x11223344 is written "44332211".
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4: random
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the variant of RFC 4122
    constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 15];
    }
    return text;
}

}  // namespace

std::string Guid::New(Random& random) {
    return Format([&] { return random.NextUInt(); });
}

std::string Guid::NewUnpredictable() {
    std::random_device device;
    return Format([&] { return static_cast<std::uint32_t>(device()); });
}

}  // namespace mw

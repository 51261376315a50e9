/*
 * Formats floats for display and for JSON, and parses decimal text strictly. Parsing checks the
 * grammar first, then converts with std::from_chars, or with the JSON parser where the library
 * lacks the floating-point version. That second route reads a double and narrows it through
 * FloatFromDecimalDouble, which itself calls ParseDouble; this ends because the double branch of
 * Parse never narrows.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <type_traits>

#if !(defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L)
#include <nlohmann/json.hpp>
#define MW_NO_FLOAT_FROM_CHARS 1
#endif

namespace mw {
namespace {

constexpr int kShownDigits = 7;
#ifdef MW_NO_FLOAT_FROM_CHARS
// Halfway between the largest float and 2^128: numbers from here on round to infinity.
constexpr double kBeyondFloat = 0x1.ffffffp+127;
#endif

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

template <class T>
std::string Shortest(T value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // The longest shortest-form double takes 24 characters, so the conversion cannot run out of
    // room and its error code is not read.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

// JSON's number grammar, which is also what this program writes: no leading "+", no hex, no "inf".
bool IsPlainNumber(std::string_view text) {
    std::size_t i = 0;
    // Takes a run of digits and fails on an empty one, which is what refuses "", "-", ".5", "1."
    // and "2e".
    auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    if (!digits()) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == text.size();
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    if (!IsPlainNumber(text)) return std::nullopt;
#ifdef MW_NO_FLOAT_FROM_CHARS
    // The JSON parser swaps in the locale's decimal point itself, so its result does not depend on the locale.
    const auto number = nlohmann::json::parse(text, nullptr, false);
    // With exceptions off, a failed parse yields a discarded value, which is not a number.
    if (!number.is_number()) return std::nullopt;
    const double value = number.template get<double>();
    if (!std::isfinite(value)) return std::nullopt;
    if constexpr (std::is_same_v<T, float>) {
        if (std::fabs(value) >= kBeyondFloat) return std::nullopt;
        return FloatFromDecimalDouble(value);
    }
    return value;
#else
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ptr != text.data() + text.size()) return std::nullopt;
    // A number too large for T, such as "1e39" for a float, gives nothing rather than infinity.
    if (result.ec == std::errc::result_out_of_range) return std::nullopt;
    return value;
#endif
}

}  // namespace

std::string FloatText(float value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Negative zero compares equal to 0 too, so it never shows as "-0".
    if (value == 0) return "0";
    char buffer[64];
    // Rounding comes before the layout is chosen, so a carry is already in the exponent:
    // 0.99999994 gives "1.000000e+00" and ends as "1".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kShownDigits - 1);
    const std::string_view scientific(buffer, result.ptr);  // "-1.234568e+07"
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    // std::from_chars accepts a minus but no plus, so a plus is stepped over.
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1), scientific.data() + scientific.size(),
                    exponent);

    const bool negative = scientific[0] == '-';
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c >= '0' && c <= '9') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = negative ? "-" : "";
    // Digits "15" show the three layouts: exponent -4 gives "0.00015", 3 gives "1500" and 0 gives
    // "1.5".
    if (exponent > -5 && exponent < kShownDigits) {
        if (exponent < 0) {
            text += "0." + std::string(-exponent - 1, '0') + digits;
        } else if (static_cast<int>(digits.size()) <= exponent + 1) {
            text += digits + std::string(exponent + 1 - digits.size(), '0');
        } else {
            text += digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
        }
        return text;
    }
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    text += exponent < 0 ? "E-" : "E+";
    // The exponent has at least two digits, as in "1E-05".
    if (magnitude < 10) text += '0';
    return text + std::to_string(magnitude);
}

std::string ShortestFloatText(float value) { return Shortest(value); }
std::string ShortestDoubleText(double value) { return Shortest(value); }

float FloatFromDecimalDouble(double parsed) {
    const float nearest = static_cast<float>(parsed);
    const auto readsBackAs = [&](float candidate) { return ParseDouble(ShortestFloatText(candidate)) == parsed; };
    // For 0.1 the nearest float prints as "0.1" and reads back as the same double, so it is taken
    // at once. Otherwise the floats just below and just above are tried.
    if (!std::isfinite(nearest) || readsBackAs(nearest)) return nearest;
    for (const float toward : {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()}) {
        const float neighbour = std::nextafter(nearest, toward);
        if (std::isfinite(neighbour) && readsBackAs(neighbour)) return neighbour;
    }
    // No candidate matches when the text had more digits than a float's shortest form; plain
    // rounding then stands.
    return nearest;
}

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace mw

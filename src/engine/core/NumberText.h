#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same on every host and in every locale. A float shown to the player has 7 significant digits
// ("15", "0.15", "2.5E+07"); a float in JSON has the fewest digits that read back as the same float.
namespace mw {

/// 7 significant digits, trailing zeros dropped; scientific ("1.234568E+07", "1E-05") below 0.0001 and from 1E+07.
std::string FloatText(float value);

/// The shortest text that parses back to exactly `value`; "nan", "inf" and "-inf" for values JSON cannot hold.
std::string ShortestFloatText(float value);
std::string ShortestDoubleText(double value);

/// Reads a decimal number ("-1.5", "2e3", "7") in full; nothing when the text is anything else.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The float that a decimal text meant, given the double it was read as. Rounding to a double and then to a float
/// lands one float off for a few texts; this gives the float whose shortest text reads as that double, if any.
float FloatFromDecimalDouble(double parsed);

}  // namespace mw

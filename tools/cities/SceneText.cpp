/*
 * Turns numbers, vectors and attributes into scene text, with Set as the one place where an
 * element's attributes are appended here.
 */
#include "SceneText.h"

#include <cmath>

#include <fmt/format.h>

namespace cities {

std::string Num(float v) {
    // Without this, -0.0002 would print as -0.000 and be trimmed to -0.
    if (std::fabs(v) < 0.0005f) v = 0;
    std::string text = fmt::format("{:.3f}", v);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Vec(const Vec3f& v) { return Num(v.x) + " " + Num(v.y) + " " + Num(v.z); }

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

Element& Element::Set(std::string_view key, const std::string& value) {
    // An empty value leaves the attribute out, so callers can pass one for an optional setting.
    if (!value.empty()) text_ += fmt::format(" {}=\"{}\"", key, value);
    return *this;
}

Element& Element::At(const Vec3f& position, float yaw) {
    Set("position", Vec(position));
    if (yaw != 0) Set("rotation", "0 " + Num(yaw) + " 0");
    return *this;
}

}  // namespace cities

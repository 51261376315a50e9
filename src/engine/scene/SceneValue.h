#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/NumberText.h"

// Field values as scene files write them: numbers, `true` and `false`, enumerators by name (BOOST_DESCRIBE_ENUM),
// vectors as "1 2 3" (one number fills every part), colours as "#RRGGBB" or "#RRGGBBAA", lists separated by commas.
// A type of one's own takes part by having `void SetFromText(std::string_view)`, which throws std::invalid_argument
// on text it does not accept. A bad text throws std::invalid_argument saying what was wanted.
namespace mw {

namespace scenevalue {

std::string_view Trim(std::string_view text);
/// The parts between commas, trimmed; nothing for an empty text.
std::vector<std::string_view> SplitList(std::string_view text);
std::vector<std::string_view> SplitSpaces(std::string_view text);
[[noreturn]] void Reject(std::string_view text, std::string_view wanted);
float Float(std::string_view text);
double Double(std::string_view text);
bool Bool(std::string_view text);
Color ParseColor(std::string_view text);

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};

template <class T>
constexpr bool kIsVec = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>;

template <class T>
concept TextSettable = requires(T& value, std::string_view text) {
    value.SetFromText(text);
};

template <class T>
constexpr bool Parsable() {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || kIsVec<T> ||
                  std::is_same_v<T, Color> || TextSettable<T>)
        return true;
    else if constexpr (std::is_enum_v<T>)
        return boost::describe::has_describe_enumerators<T>::value;
    else if constexpr (IsList<T>::value)
        return Parsable<typename T::value_type>() && !IsList<typename T::value_type>::value;
    else
        return false;
}

template <class E>
E Enumerator(std::string_view text) {
    E result{};
    bool found = false;
    std::string names;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        if (!found && text == d.name) result = d.value, found = true;
        names += names.empty() ? "" : ", ";
        names += d.name;
    });
    if (!found) Reject(text, "one of " + names);
    return result;
}

template <class T>
T Integer(std::string_view text) {
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        Reject(text, "a whole number in range");
    return value;
}

template <class V>
V Vector(std::string_view text) {
    constexpr int kParts = V::length();
    const auto parts = SplitSpaces(text);
    if (parts.size() == 1) return V(Float(parts[0]));
    if (parts.size() != kParts) Reject(text, fmt::format("1 or {} numbers", kParts));
    V result;
    for (int i = 0; i < kParts; ++i) result[i] = Float(parts[i]);
    return result;
}

}  // namespace scenevalue

/// Whether a field of type T can be set from a scene file's text (references and actions aside).
template <class T>
constexpr bool kSceneParsable = scenevalue::Parsable<T>();

template <class T>
void ParseSceneValue(std::string_view text, T& out) {
    using namespace scenevalue;
    static_assert(kSceneParsable<T>, "this type cannot be read from a scene file");
    if constexpr (std::is_same_v<T, bool>) {
        out = Bool(text);
    } else if constexpr (std::is_integral_v<T>) {
        out = Integer<T>(text);
    } else if constexpr (std::is_same_v<T, float>) {
        out = Float(text);
    } else if constexpr (std::is_same_v<T, double>) {
        out = Double(text);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = std::string(text);
    } else if constexpr (std::is_enum_v<T>) {
        out = Enumerator<T>(text);
    } else if constexpr (kIsVec<T>) {
        out = Vector<T>(text);
    } else if constexpr (std::is_same_v<T, Color>) {
        out = ParseColor(text);
    } else if constexpr (TextSettable<T>) {
        out.SetFromText(text);
    } else {
        T list;
        for (const std::string_view part : SplitList(text)) ParseSceneValue(part, list.emplace_back());
        out = std::move(list);
    }
}

}  // namespace mw

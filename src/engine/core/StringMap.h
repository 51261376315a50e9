#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mw {

/// Hashes a key by its text, whatever holds it, so that a map keyed by strings is searched with a view or a literal
/// without making a string of it first: a lookup in every frame then allocates nothing.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace mw

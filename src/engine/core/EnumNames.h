#pragma once

#include <optional>
#include <string_view>

#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

// Names of the values of enums described with BOOST_DESCRIBE_ENUM, as declared ("HOTEL"), for texts keys and
// picture paths. Saves and requests store the integers, never these names.
namespace mw {

/// The declared name of `value`; empty for a value that has none.
template <class E>
std::string_view EnumName(E value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? std::string_view(name) : std::string_view();
}

/// The value declared with `name`, if any.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    std::optional<E> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto entry) {
        if (!found && name == entry.name) found = entry.value;
    });
    return found;
}

}  // namespace mw

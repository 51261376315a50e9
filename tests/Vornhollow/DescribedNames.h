#pragma once

#include <string>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Vornhollow {

/// The field names a record gives the serialiser, bases first, in the order it writes them.
template <class T>
std::vector<std::string> DescribedNames() {
    using namespace boost::describe;
    std::vector<std::string> names;
    boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>(
        [&](auto member) { names.emplace_back(member.name); });
    return names;
}

}  // namespace Vornhollow

/*
 * Stores each component class once and finds it by name or by C++ type. Two maps hold indexes into
 * one deque, so both lookups reach the same entry, and Add fills all three together. The helpers
 * at the end reject bad descriptions and arguments by throwing std::invalid_argument.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"

namespace mw {
namespace {

struct State {
    std::deque<ComponentType> types;  // in order of registration; a deque, so found types stay put
    // The keys view the names inside types, so those entries must never move or be renamed.
    std::unordered_map<std::string_view, std::size_t> byName;
    std::unordered_map<std::type_index, std::size_t> byType;
};

// Built on first use, because registrations run from static initialisers of other source files,
// whose order is not fixed.
State& state() {
    static State instance;
    return instance;
}

}  // namespace

const ComponentField* ComponentType::FindField(std::string_view field) const {
    const auto it = std::ranges::find(fields, field, &ComponentField::name);
    return it == fields.end() ? nullptr : &*it;
}

const ComponentOperation* ComponentType::FindOperation(std::string_view operation) const {
    const auto it = std::ranges::find(operations, operation, &ComponentOperation::name);
    return it == operations.end() ? nullptr : &*it;
}

void ComponentRegistry::Add(ComponentType type) {
    auto& s = state();
    // Checking the type as well refuses one class under two names.
    if (s.byName.contains(type.name) || s.byType.contains(*type.type)) {
        Log::Error("ComponentRegistry: '{}' is registered twice; the first one stays", type.name);
        return;
    }
    s.types.push_back(std::move(type));
    // The key must come from the stored entry; type has been moved from and dies on return.
    s.byName.emplace(s.types.back().name, s.types.size() - 1);
    s.byType.emplace(*s.types.back().type, s.types.size() - 1);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const auto& s = state();
    const auto it = s.byName.find(name);
    return it == s.byName.end() ? nullptr : &s.types[it->second];
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) {
    const auto& s = state();
    const auto it = s.byType.find(type);
    return it == s.byType.end() ? nullptr : &s.types[it->second];
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& type : state().types) names.push_back(type.name);
    return names;
}

// Gives a general phrase for an unregistered class, so the result can go straight into a message.
std::string RegisteredName(const std::type_info& type) {
    if (const auto* registered = ComponentRegistry::Find(type)) return std::string(registered->name);
    return "component of the wanted type";
}

namespace registry {

void Unsupported(std::string_view what) { throw std::invalid_argument(std::string(what)); }

void CheckArgument(std::string_view argument, bool wanted) {
    if (wanted && argument.empty()) throw std::invalid_argument("this operation wants an argument");
    if (!wanted && !argument.empty()) throw std::invalid_argument("this operation takes no argument");
}

}  // namespace registry
}  // namespace mw

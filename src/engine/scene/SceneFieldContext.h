#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/core/Ref.h"
#include "engine/scene/ActionBinding.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

// What setting a field from a scene file may need beyond its text: references and actions wait until the whole file
// is built, and a Prefab field makes a template. The scene loader provides it; component code never sees it.
namespace mw {

/// The name under which a component class is registered, or "a component of that type".
std::string RegisteredName(const std::type_info& type);

class SceneFieldContext {
public:
    using Assign = void (*)(Component&, std::string_view text, SceneFieldContext&);

    /// Runs `assign` with the same text once every object of the file exists.
    virtual void Defer(Component& component, Assign assign) = 0;
    /// The object that a reference names, seen from the object whose field is set ("Row/Price", ".", "#id").
    virtual GameObject& FindObject(std::string_view reference) = 0;
    /// An operation named as "OnSelect 2" or "Name.OnSelect", looked for on the object and then its ancestors.
    virtual ActionBinding BindAction(std::string_view text) = 0;
    virtual Prefab MakePrefab(std::string_view templateName) = 0;

    template <class U>
    Ref<U> Reference(std::string_view text) {
        GameObject& object = FindObject(text);
        if constexpr (std::is_same_v<U, GameObject>) {
            return Ref<U>(object);
        } else {
            if (auto* component = object.GetComponent<U>()) return Ref<U>(component);
            throw std::invalid_argument(fmt::format("'{}' has no {}", object.name(), RegisteredName(typeid(U))));
        }
    }

protected:
    ~SceneFieldContext() = default;
};

}  // namespace mw

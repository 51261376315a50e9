#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

// A piece of behaviour or data on a scene object. Its life: created (Awake), enabled (OnEnable), started once after
// every creation of that frame and before its first update (Start), then updated each frame while it and its object
// are active. Inactive objects get none of these. Destruction happens at the end of the frame.
namespace mw {

class GameObject;
class Transform;
class Component;

/// Maps the objects and components of an original to those of its copy, so a copy's references point into itself.
class CopyMap {
public:
    void Add(const Object* original, Object* copy) { pairs_.emplace_back(original, copy); }
    Object* Find(const Object* original) const {
        for (const auto& [from, to] : pairs_)
            if (from == original) return to;
        return nullptr;
    }
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (auto* copy = dynamic_cast<T*>(Find(ref.TryGet()))) ref = Ref<T>(copy);
    }

private:
    std::vector<std::pair<const Object*, Object*>> pairs_;
};

/// Points the described fields of `object` at the copy: Ref fields, lists of them, and fields of any type with a
/// `Remap(const CopyMap&)` (such as ActionBinding), in its described bases too.
template <class T>
void RemapDescribedFields(T& object, const CopyMap& map);

template <class F>
void RemapField(F& field, const CopyMap& map) {
    if constexpr (requires { map.Remap(field); }) {
        map.Remap(field);
    } else if constexpr (requires { field.Remap(map); }) {
        field.Remap(map);
    } else if constexpr (
        requires { field.begin()->Remap(map); } || requires { map.Remap(*field.begin()); }) {
        for (auto& element : field) RemapField(element, map);
    }
}

template <class T>
void RemapDescribedFields(T& object, const CopyMap& map) {
    namespace d = boost::describe;
    boost::mp11::mp_for_each<d::describe_bases<T, d::mod_any_access>>([&](auto base) {
        using Base = typename decltype(base)::type;
        if constexpr (d::has_describe_members<Base>::value) RemapDescribedFields<Base>(object, map);
    });
    boost::mp11::mp_for_each<d::describe_members<T, d::mod_public>>(
        [&](auto field) { RemapField(object.*field.pointer, map); });
}

/// What the engine needs to know of a component's class.
struct ComponentTraits {
    std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
    /// Set for classes described with BOOST_DESCRIBE_CLASS: copies remap their described references by themselves.
    void (*remap)(Component&, const CopyMap&) = nullptr;

    template <class T>
    static ComponentTraits Of();
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    /// True from Destroy until the end of the frame, when the component goes.
    bool destroying() const { return destroying_; }

    template <class T>
    T* GetComponent() const;

    /// Runs `routine` at once up to its first wait; it dies with this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);

    /// The component's class name, as scene files know it.
    virtual std::string_view TypeName() const { return "Component"; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions tell the engine that the class has no per-frame work, so it stops calling them.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// Points references at the copy after Instantiate, beyond the described fields, which are remapped for you.
    virtual void RemapReferences(const CopyMap& /*map*/) {}

private:
    friend class GameObject;
    friend struct ComponentAccess;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // enabled and in an active hierarchy: OnEnable ran, OnDisable has not
    bool destroying_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    // Where the component stands in each of the engine's lists of live components (starting, updating, late
    // updating), so that leaving one is a single step; a place is trusted only where the list holds this component.
    std::uint32_t places_[3] = {};
    ComponentTraits traits_;
};

template <class T>
ComponentTraits ComponentTraits::Of() {
    ComponentTraits traits;
    if constexpr (std::is_copy_constructible_v<T>) {
        traits.clone = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    }
    if constexpr (boost::describe::has_describe_members<T>::value) {
        traits.remap = [](Component& c, const CopyMap& map) { RemapDescribedFields(static_cast<T&>(c), map); };
    }
    return traits;
}

}  // namespace mw

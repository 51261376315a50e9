#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/scene/ActionBinding.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneFieldContext.h"
#include "engine/scene/SceneValue.h"

// The component classes that scene files know, by name. A class describes its public fields and operations with
// Boost.Describe (Component.h brings the macro) and registers itself in its own .cpp:
//
//     // PriceTag.h                                       // PriceTag.cpp
//     class PriceTag : public mw::Component {              MW_REGISTER_COMPONENT(PriceTag);
//     public:
//         std::string key;
//         mw::Color color;
//         mw::Ref<mw::GameObject> icon;
//         mw::ActionBinding onClick;
//         void OnSelect(int index);
//         std::string_view TypeName() const override { return "PriceTag"; }
//         BOOST_DESCRIBE_CLASS(PriceTag, (mw::Component), (key, color, icon, onClick, OnSelect), (), ())
//     };
//
// TypeName must say the registered name; a file that makes a class which does not is refused. Fields are set before
// Awake. A field may be anything SceneValue reads, a Ref to an object or a component (which the file must set; an
// OptionalRef it may leave out), a list of those, an
// ActionBinding, a type with `SetAction(ActionBinding)` (an event that also takes listeners from code; give it
// `Remap(const CopyMap&)` too, so copies call their own component), or a Prefab. Operations take no argument or one
// that SceneValue reads. A described base (list it as the base) gives its fields and operations too, and copies made
// by Instantiate remap every described reference on their own.
namespace mw {

struct ComponentField {
    std::string_view name;
    /// Sets the field from a file's text; throws std::invalid_argument on a bad text.
    void (*set)(Component&, std::string_view text, SceneFieldContext&);
    /// A Ref (not an OptionalRef, nor a list) that every file making the component must set.
    bool required = false;
};

struct ComponentOperation {
    std::string_view name;
    /// The call with its argument read; throws std::invalid_argument when the argument is missing, extra or bad.
    ActionBinding (*bind)(Component&, std::string_view argument, std::string text);
};

struct ComponentType {
    std::string name;
    const std::type_info* type = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;
    bool (*isInstance)(const Component&) = nullptr;
    ComponentTraits traits;
    std::vector<ComponentField> fields;
    std::vector<ComponentOperation> operations;

    const ComponentField* FindField(std::string_view field) const;
    const ComponentOperation* FindOperation(std::string_view operation) const;
};

class ComponentRegistry {
public:
    /// Registers T under `name`; MW_REGISTER_COMPONENT calls it while the program starts.
    template <class T>
    static bool Register(std::string_view name);
    /// A second class under a taken name is an error in the log, and the first one stays.
    static void Add(ComponentType type);

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    static const ComponentType* Of(const Component& component) { return Find(typeid(component)); }
    static std::vector<std::string> Names();
};

namespace registry {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsRef<OptionalRef<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsOptionalRef : std::false_type {};
template <class T>
struct IsOptionalRef<OptionalRef<T>> : std::true_type {};
template <class T>
struct IsRefList : std::false_type {};
template <class T, class A>
struct IsRefList<std::vector<Ref<T>, A>> : std::true_type {
    using Target = T;
};

/// A field type that takes an action from a file besides holding other things, such as an event with listeners.
template <class F>
concept ActionHolder = requires(F& field, ActionBinding action) {
    field.SetAction(std::move(action));
};

template <class F>
struct Signature;
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> {
    using Arguments = std::tuple<std::decay_t<A>...>;
};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) noexcept> : Signature<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (C::*)(A...)> {};

[[noreturn]] void Unsupported(std::string_view what);
void CheckArgument(std::string_view argument, bool wanted);

template <class T, class D>
void SetField(Component& component, std::string_view text, SceneFieldContext& context) {
    using F = std::remove_cvref_t<decltype(std::declval<T&>().*D::pointer)>;
    F& field = static_cast<T&>(component).*D::pointer;
    if constexpr (IsRef<F>::value || IsRefList<F>::value || std::is_same_v<F, ActionBinding> || ActionHolder<F>) {
        // An empty text names nothing on purpose: the field stays without a target.
        if (scenevalue::Trim(text).empty()) {
            if constexpr (ActionHolder<F>)
                field.SetAction({});
            else
                field = F{};
            return;
        }
        context.Defer(component, [](Component& c, std::string_view text, SceneFieldContext& context) {
            F& deferred = static_cast<T&>(c).*D::pointer;
            if constexpr (std::is_same_v<F, ActionBinding>) {
                deferred = context.BindAction(text);
            } else if constexpr (ActionHolder<F>) {
                deferred.SetAction(context.BindAction(text));
            } else if constexpr (IsRef<F>::value) {
                deferred = context.Reference<typename IsRef<F>::Target>(text);
            } else {
                F list;
                for (const std::string_view part : scenevalue::SplitList(text))
                    list.push_back(context.Reference<typename IsRefList<F>::Target>(part));
                deferred = std::move(list);
            }
        });
    } else if constexpr (std::is_same_v<F, Prefab>) {
        field = context.MakePrefab(text);
    } else if constexpr (kSceneParsable<F>) {
        ParseSceneValue(text, field);
    } else {
        Unsupported("this field cannot be set from a file");
    }
}

template <class T, class D>
ActionBinding Bind(Component& component, std::string_view argument, std::string text) {
    using Arguments = typename Signature<std::remove_const_t<decltype(D::pointer)>>::Arguments;
    if constexpr (std::tuple_size_v<Arguments> == 0) {
        CheckArgument(argument, false);
        return ActionBinding(component, std::move(text), [](Component& c) { (static_cast<T&>(c).*D::pointer)(); });
    } else if constexpr (std::tuple_size_v<Arguments> == 1 && kSceneParsable<std::tuple_element_t<0, Arguments>>) {
        CheckArgument(argument, true);
        std::tuple_element_t<0, Arguments> value{};
        ParseSceneValue(argument, value);
        return ActionBinding(component, std::move(text),
                             [value](Component& c) { (static_cast<T&>(c).*D::pointer)(value); });
    } else {
        Unsupported("this operation takes more than one argument, or one that a file cannot give");
    }
}

template <class T, class Described>
void Describe(ComponentType& type) {
    namespace d = boost::describe;
    boost::mp11::mp_for_each<d::describe_bases<Described, d::mod_any_access>>([&](auto base) {
        using Base = typename decltype(base)::type;
        if constexpr (d::has_describe_members<Base>::value) Describe<T, Base>(type);
    });
    boost::mp11::mp_for_each<d::describe_members<Described, d::mod_public>>([&](auto field) {
        using F = std::remove_cvref_t<decltype(std::declval<T&>().*field.pointer)>;
        std::erase_if(type.fields, [&](const ComponentField& f) { return f.name == field.name; });
        type.fields.push_back({field.name, &SetField<T, decltype(field)>, IsRef<F>::value && !IsOptionalRef<F>::value});
    });
    boost::mp11::mp_for_each<d::describe_members<Described, d::mod_public | d::mod_function>>([&](auto operation) {
        std::erase_if(type.operations, [&](const ComponentOperation& o) { return o.name == operation.name; });
        type.operations.push_back({operation.name, &Bind<T, decltype(operation)>});
    });
}

}  // namespace registry

template <class T>
bool ComponentRegistry::Register(std::string_view name) {
    static_assert(std::is_base_of_v<Component, T>);
    ComponentType type;
    type.name = name;
    type.type = &typeid(T);
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    type.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    type.traits = ComponentTraits::Of<T>();
    if constexpr (boost::describe::has_describe_members<T>::value) registry::Describe<T, T>(type);
    Add(std::move(type));
    return true;
}

}  // namespace mw

/// Registers a component class under its own name; write it once, in the class's .cpp, in the class's namespace.
#define MW_REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool mwRegistered##Type = ::mw::ComponentRegistry::Register<Type>(#Type)

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

// A named object in a scene, with a transform, components and children. Objects live in scenes; a new object without
// a parent goes to the active scene. Destroy takes effect at the end of the frame and takes the children along.
namespace mw {

class Scene;

class GameObject final : public Object {
public:
    /// A new, active object under `parent`, or a root of the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    /// A deep copy of `original` under `parent`; references inside the copy point into the copy.
    static GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    /// Marks the object for destruction at the end of the frame; its components stop at once.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    /// Destroys now; only for the engine's own teardown.
    static void DestroyImmediate(GameObject& object);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    /// The object's own flag; most of the game asks this.
    bool activeSelf() const { return active_; }
    /// Whether it and every ancestor are active: only then do its components run.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroying() const { return destroying_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    /// Moves the object under `parent` (nullptr: a root of its scene), keeping its world place when asked.
    void SetParent(GameObject* parent, bool keepWorldPlace = true);
    Scene* scene() const { return scene_; }
    GameObject& root();

    std::span<const std::unique_ptr<GameObject>> children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject& GetChild(std::size_t index) const;
    /// The child at a path of names below this object ("Panel/Title"), or nullptr.
    GameObject* Find(std::string_view path) const;
    /// The names from its root down to this object, joined by '/' ("Canvas/Panel/Title"), for messages and probes.
    std::string Path() const;
    /// The first object of that name anywhere below, depth first, or nullptr.
    GameObject* FindDeep(std::string_view name, bool includeInactive = true) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component), ComponentTraits::Of<T>());
        return result;
    }
    /// Adds a component made elsewhere, as scene files do.
    Component& AddComponent(std::unique_ptr<Component> component, ComponentTraits traits);

    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& lookup : lookups_)
            if (lookup.type == type) return static_cast<T*>(lookup.found);
        T* found = nullptr;
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroying()) {
                found = typed;
                break;
            }
        }
        lookups_[nextLookup_++ % lookups_.size()] = {type, found};
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

private:
    friend class Scene;
    friend class SceneManager;
    friend struct ComponentAccess;

    explicit GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}
    void Attach(std::unique_ptr<Component> component, ComponentTraits traits);
    void RefreshActive();
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> Detach();
    void AttachTo(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene);
    void MarkDestroying();
    void CopyInto(GameObject& copy, CopyMap& map) const;
    /// To be called whenever a component comes, goes or starts being destroyed.
    void ForgetLookups() const { lookups_ = {}; }

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroying()) found.push_back(typed);
        for (const auto& child : children_) child->CollectInChildren<T>(found, includeInactive);
    }

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // What GetComponent found lately (nothing found included) by the type asked for, since the components last
    // changed: the interface asks each of its objects for the same few types every frame, and a failed search by
    // dynamic_cast is slow.
    struct Lookup {
        const std::type_info* type = nullptr;
        void* found = nullptr;
    };
    mutable std::array<Lookup, 4> lookups_{};
    mutable std::uint8_t nextLookup_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace mw

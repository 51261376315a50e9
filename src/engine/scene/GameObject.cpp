/*
 * Keeps the tree of objects, in which a parent's child list or a scene's root list owns each
 * placed object. Create, SetParent and Instantiate all end in AttachTo, which links the object,
 * hands its scene down the subtree and refreshes the active flags. Changes that components must
 * hear of go through ComponentLife, after the flags they depend on are set. Destroy only marks and
 * queues, while DestroyImmediate retires the object and drops its owner in the same call.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/ComponentLife.h"
#include "engine/scene/Scene.h"

namespace mw {

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    // Taken before the move, since AttachTo takes over the owning pointer and leaves this one
    // empty.
    GameObject& result = *object;
    result.AttachTo(std::move(object), parent, parent ? parent->scene_ : &SceneManager::active());
    return result;
}

// Clearing by hand fixes the order: children go while this object's components still exist. Left
// to the members' own destruction, which runs in reverse order of declaration, the components
// would go first.
GameObject::~GameObject() {
    children_.clear();
    components_.clear();
}

void GameObject::AttachTo(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene) {
    parent_ = parent;
    SetSceneRecursive(scene);
    auto& list = parent ? parent->children_ : scene->roots_;
    list.push_back(std::move(self));
    transform_.Invalidate();
    // Comes last because it may report to components, which must find parent, scene and owning
    // list already set.
    RefreshActive();
}

// Hands the owning pointer to the caller but leaves parent_ and scene_ as they were, so the caller
// must either pass it on to AttachTo or let the object die.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const auto it = std::ranges::find_if(list, [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) throw std::logic_error("object '" + name_ + "' is not where it belongs");
    std::unique_ptr<GameObject> self = std::move(*it);
    // The move left a null entry in the list; erasing it at once keeps later walks from meeting
    // it, and the siblings keep their order.
    list.erase(it);
    return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPlace) {
    if (parent == parent_) return;
    // Walks up from the new parent. Meeting this object there would make a cycle, cut off from
    // every root, on which root() and Path() would never end.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) throw std::logic_error("cannot put '" + name_ + "' below itself");
    // The world values are read before the move, because afterwards they would be worked out
    // against the new parent.
    const Vec3 position = transform_.position();
    const Quat rotation = transform_.rotation();
    const Vec3 scale = transform_.lossyScale();
    // Without a parent the object becomes a root of the scene it is already in, not of the active
    // one.
    Scene* scene = parent ? parent->scene_ : scene_;
    AttachTo(Detach(), parent, scene);
    if (!keepWorldPlace) return;
    transform_.SetRotation(rotation);
    transform_.SetPosition(position);
    const Vec3 parentScale = parent ? parent->transform_.lossyScale() : Vec3(1);
    // Divides by the parent's size and restores its sign separately: world scale 2 under a parent
    // of -4 gives 2 / 4 * -1 = -0.5. The lower bound of 1e-6 avoids dividing by zero.
    transform_.SetLocalScale(scale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) * glm::sign(parentScale));
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged result means nothing below changes either, so the subtree is left alone and no
    // component is told.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Children first take the new flag, then every component below hears of it, top down.
    struct Walk {
        // A child that is itself switched off stays false whatever its ancestors do, and so does
        // everything below it.
        static void Flags(GameObject& o) {
            for (auto& child : o.children_) {
                child->activeInHierarchy_ = child->active_ && o.activeInHierarchy_;
                Flags(*child);
            }
        }
    };
    Walk::Flags(*this);
    ComponentLife::ActiveChanged(*this);
}

GameObject& GameObject::GetChild(std::size_t index) const {
    if (index >= children_.size()) throw std::out_of_range("'" + name_ + "' has no child " + std::to_string(index));
    return *children_[index];
}

// Takes one name per round: "Panel/Title" first looks for "Panel" among the children, then for
// "Title" among Panel's. Among siblings of the same name the first wins, a missing step ends the
// search with nullptr, and an empty path gives this object itself.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const auto it = std::ranges::find_if(current->children_, [&](const auto& c) { return c->name_ == name; });
        current = it == current->children_.end() ? nullptr : it->get();
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    std::string path = name_;
    // Builds from the end: "Title" becomes "/Title", then "Panel/Title", and so on up to the root.
    for (const GameObject* o = parent_; o; o = o->parent_) path.insert(0, "/").insert(0, o->name_);
    return path;
}

GameObject* GameObject::FindDeep(std::string_view name, bool includeInactive) const {
    for (const auto& child : children_) {
        // Skipping an inactive child skips its whole subtree, where nothing can be active in the
        // hierarchy.
        if (!includeInactive && !child->activeInHierarchy_) continue;
        if (child->name_ == name) return child.get();
        if (auto* found = child->FindDeep(name, includeInactive)) return found;
    }
    return nullptr;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component, ComponentTraits traits) {
    Component& result = *component;
    Attach(std::move(component), traits);
    return result;
}

void GameObject::Attach(std::unique_ptr<Component> component, ComponentTraits traits) {
    if (destroying_) throw std::logic_error("cannot add a component to '" + name_ + "', which is being destroyed");
    Component& c = *component;
    c.owner_ = this;
    c.traits_ = traits;
    components_.push_back(std::move(component));
    // GetComponent also remembers failed searches, so without this it could go on answering
    // nullptr for the type just added.
    ForgetLookups();
    // Runs after owner, traits and list entry are set, so whatever it triggers can already use
    // them.
    ComponentLife::Attached(c);
}

void GameObject::MarkDestroying() {
    destroying_ = true;
    for (auto& child : children_) child->MarkDestroying();
}

void GameObject::Destroy(GameObject& object) {
    // MarkDestroying flags the whole subtree, so destroying a child of an object already queued
    // does nothing more.
    if (object.destroying_) return;
    object.MarkDestroying();
    ComponentLife::ActiveChanged(object);
    ComponentLife::QueueDestroy(object);
}

void GameObject::Destroy(Component& component) {
    if (component.destroying_) return;
    // The flag and the forgotten lookups come before the notice, so that a search made from within
    // it no longer finds this component, though it stays in the list for now.
    component.destroying_ = true;
    component.owner_->ForgetLookups();
    ComponentLife::EnabledChanged(component);
    ComponentLife::QueueDestroy(component);
}

void GameObject::DestroyImmediate(GameObject& object) {
    object.MarkDestroying();
    ComponentLife::Retire(object);
    object.Detach();  // the returned owner frees the object here
}

void GameObject::CopyInto(GameObject& copy, CopyMap& map) const {
    map.Add(this, &copy);
    copy.tag_ = tag_;
    copy.layer_ = layer_;
    copy.active_ = active_;
    copy.transform_.SetLocalPosition(transform_.localPosition());
    copy.transform_.SetLocalRotation(transform_.localRotation());
    copy.transform_.SetLocalScale(transform_.localScale());
    for (const auto& c : components_) {
        if (c->destroying_) continue;
        if (!c->traits_.clone)
            throw std::logic_error(std::string(c->TypeName()) + " on '" + name_ + "' cannot be copied");
        std::unique_ptr<Component> clone = c->traits_.clone(*c);
        clone->owner_ = &copy;
        clone->traits_ = c->traits_;
        // The clone may carry the original's life-cycle flags; cleared, it starts as a component
        // that has never run.
        clone->awoken_ = clone->started_ = clone->live_ = clone->destroying_ = false;
        map.Add(c.get(), clone.get());
        copy.components_.push_back(std::move(clone));
        copy.ForgetLookups();
    }
    for (const auto& child : children_) {
        if (child->destroying_) continue;
        std::unique_ptr<GameObject> childCopy(new GameObject(child->name_));
        // Set by hand instead of through AttachTo, which would refresh the active flags and could
        // wake components before the tree is complete.
        childCopy->parent_ = &copy;
        child->CopyInto(*childCopy, map);
        copy.children_.push_back(std::move(childCopy));
    }
}

GameObject& GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    std::unique_ptr<GameObject> copy(new GameObject(original.name_));
    CopyMap map;
    original.CopyInto(*copy, map);
    struct Remap {
        static void Tree(GameObject& o, const CopyMap& map) {
            for (auto& c : o.components_) {
                if (c->traits_.remap) c->traits_.remap(*c, map);
                c->RemapReferences(map);
            }
            for (auto& child : o.children_) Tree(*child, map);
        }
    };
    // Needs the full map, so it follows the whole copy: a component may refer to an object or
    // component that was copied after it.
    Remap::Tree(*copy, map);
    GameObject& result = *copy;
    // Awake and OnEnable run only now, once the copy is whole and in place.
    result.AttachTo(std::move(copy), parent, parent ? parent->scene_ : &SceneManager::active());
    return result;
}

}  // namespace mw

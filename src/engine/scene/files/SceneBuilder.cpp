/*
 * Turns scene nodes into live objects in slices, so a load can be spread over many calls. Step
 * first pops nodes off a stack and builds each with its components and attributes, then resolves
 * the references that were deferred, and at last gives the top objects their active state. Field
 * setters get the builder itself and call back into FindObject, BindAction, MakePrefab or Defer,
 * which read the object and attribute at hand from current_ and attribute_. On an exception Step
 * destroys the tops made so far and throws it on.
 */
#include "engine/scene/files/SceneBuilder.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneValue.h"
#include "engine/scene/files/SceneExpander.h"
#include "engine/scene/files/SceneFileError.h"
#include "engine/scene/files/SceneScope.h"

namespace mw {
namespace {

using ObjectSetter = void (*)(GameObject&, std::string_view);

template <class T>
T Read(std::string_view text) {
    T value{};
    ParseSceneValue(text, value);
    return value;
}

// Attributes of the object itself; `name` was taken when the node was made, `id` and `active` the builder keeps.
constexpr std::pair<std::string_view, ObjectSetter> kObjectAttributes[] = {
    {"tag", [](GameObject& o, std::string_view v) { o.SetTag(std::string(v)); }},
    {"layer", [](GameObject& o, std::string_view v) { o.SetLayer(Read<int>(v)); }},
    {"position", [](GameObject& o, std::string_view v) { o.transform().SetLocalPosition(Read<Vec3>(v)); }},
    {"rotation", [](GameObject& o, std::string_view v) { o.transform().SetLocalEulerAngles(Read<Vec3>(v)); }},
    {"scale", [](GameObject& o, std::string_view v) { o.transform().SetLocalScale(Read<Vec3>(v)); }},
};

// The first object of that name, level by level from `level` down, leaving out `skip` and what is below it.
GameObject* Search(std::vector<const GameObject*> level, std::string_view name, const GameObject* skip = nullptr) {
    // A whole level is compared before the next is gathered, so a shallower object wins over a
    // deeper one, and siblings are taken in order.
    std::vector<const GameObject*> next;
    // Children of a rejected object are never queued, so its whole branch drops out.
    const auto searched = [skip](const GameObject* o) { return o != skip && !o->destroying(); };
    while (!level.empty()) {
        for (const GameObject* o : level)
            if (searched(o) && o->name() == name) return const_cast<GameObject*>(o);
        // After the swap this holds the level before, so it must be emptied.
        next.clear();
        for (const GameObject* o : level)
            if (searched(o))
                for (const auto& child : o->children()) next.push_back(child.get());
        level.swap(next);
    }
    return nullptr;
}

GameObject* Below(const GameObject& from, std::string_view name, const GameObject* skip = nullptr) {
    // Starts from the children, so `from` itself is never the result.
    std::vector<const GameObject*> children;
    for (const auto& child : from.children()) children.push_back(child.get());
    return Search(std::move(children), name, skip);
}

// Itself, below itself, then each ancestor and what is below it, then the other roots of the scene and what is below
// them, as if the scene were the last ancestor.
GameObject* Nearest(GameObject& origin, std::string_view name) {
    const GameObject* searched = nullptr;
    // The branch just climbed out of is passed as the one to skip. From Door in House, the search
    // covers Door and its contents, then House and its contents without Door.
    for (GameObject* o = &origin; o; searched = o, o = o->parent()) {
        if (!o->destroying() && o->name() == name) return o;
        if (auto* found = Below(*o, name, searched)) return found;
    }
    if (!origin.scene()) return nullptr;
    std::vector<const GameObject*> roots;
    for (const auto& root : origin.scene()->roots()) roots.push_back(root.get());
    // By now `searched` is the origin's own root, already covered in full.
    return Search(std::move(roots), name, searched);
}

// A component's parts are its Ref fields: a file that makes the component names each one (an OptionalRef it may
// leave out). An attribute counts for every component of the node with a field of its name, whichever it goes to.
void CheckParts(const SceneNode& node, std::string_view path) {
    // Only the part after the last dot is compared: `Mover.target` and `target` both count as
    // giving `target`.
    const auto given = [&node](std::string_view field) {
        return std::ranges::any_of(node.attributes, [field](const SceneNodeAttribute& attribute) {
            const std::string_view name = attribute.name;
            const auto dot = name.rfind('.');
            return (dot == std::string_view::npos ? name : name.substr(dot + 1)) == field;
        });
    };
    for (const std::string& name : node.components) {
        const ComponentType* type = ComponentRegistry::Find(name);
        if (!type) continue;  // building it says so
        for (const ComponentField& field : type->fields)
            if (field.required && !given(field.name))
                throw SceneFileError(node.file, node.line, path,
                                     fmt::format("{}.{} is not bound: name its object here", type->name, field.name));
    }
}

// A template is built only when code asks for it, so a Prefab field checks the parts of all of it at once: a screen
// that leaves one out fails when it loads, not when the row is first made.
void CheckTemplateParts(const SceneNode& node, const std::string& path) {
    // Nothing has been built yet, so the path for error messages is put together from the node
    // names.
    CheckParts(node, path);
    for (const auto& child : node.children) CheckTemplateParts(child, path + "/" + child.name);
}

}  // namespace

// The null parent makes the other constructor pick the active scene, which is then replaced by the
// one given.
SceneBuilder::SceneBuilder(std::span<const SceneNode> nodes, std::shared_ptr<const void> keep, Scene& scene)
    : SceneBuilder(nodes, std::move(keep), nullptr) {
    scene_ = &scene;
    toParent_ = false;
}

SceneBuilder::SceneBuilder(std::span<const SceneNode> nodes, std::shared_ptr<const void> keep, GameObject* parent)
    : keep_(std::move(keep)), parent_(parent), toParent_(parent != nullptr) {
    if (!parent) scene_ = &SceneManager::active();
    // Pushed in reverse because the stack is popped from its end: the first node is built first.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) work_.push_back({&*it, nullptr});
    for (const auto& node : nodes) total_ += node.Count();
}

SceneBuilder::~SceneBuilder() = default;

// Returns the progress from 0 to 1, and stays at 1 once done. The budget is shared by both phases:
// with 10 units and 4 nodes left, it builds those 4 and resolves up to 6 references.
float SceneBuilder::Step(std::size_t budget) {
    if (done_) return 1;
    try {
        // One object built or one reference resolved is one unit of the budget.
        std::size_t left = budget;
        for (; left > 0 && !work_.empty(); --left) {
            // Copied before the pop, because Build pushes the children onto the same stack.
            const Work work = work_.back();
            work_.pop_back();
            Build(work);
        }
        // Waits until the stack is empty, so a reference can name an object that comes later in
        // the file.
        for (; left > 0 && work_.empty() && resolved_ < pending_.size(); --left) Resolve(pending_[resolved_++]);
        if (work_.empty() && resolved_ == pending_.size()) {
            // Activation may run code that destroys another top, so each one is looked up again.
            for (auto& top : tops_)
                if (auto* o = top.object.TryGet()) o->SetActive(top.active);
            pending_.clear();
            done_ = true;
            return 1;
        }
    } catch (...) {
        Abandon();
        throw;
    }
    // Building takes most of a load; references are the last tenth.
    if (!work_.empty()) return 0.9f * static_cast<float>(built_) / static_cast<float>(total_);
    // Reaching this line means some references are still open, so the divisor is not zero. With 30
    // of 60 resolved the result is 0.95.
    return 0.9f + 0.1f * static_cast<float>(resolved_) / static_cast<float>(pending_.size());
}

std::vector<GameObject*> SceneBuilder::tops() const {
    std::vector<GameObject*> result;
    for (const auto& top : tops_)
        if (auto* o = top.object.TryGet()) result.push_back(o);
    return result;
}

void SceneBuilder::Build(const Work& work) {
    const SceneNode& node = *work.node;
    const bool top = !work.parent;
    GameObject* parent = top ? parent_.TryGet() : work.parent.TryGet();
    // toParent_ remembers that a parent was asked for, so one destroyed between steps raises an
    // error and the object is not put at the root of a scene instead.
    if ((top && toParent_ && !parent) || (!top && !parent))
        throw SceneFileError(node.file, node.line, "", "the object to build into was destroyed while it loaded");

    GameObject& object = GameObject::Create(node.name, parent);
    if (top) {
        // Kept inactive until the end, so that nothing wakes before its references are set.
        object.SetActive(false);
        // Recorded at once, so Abandon finds it even if the rest of this node fails. True is the
        // default that an `active` attribute may change.
        tops_.push_back({object, true});
        // The target scene was fixed in the constructor; another may have become active between
        // steps.
        if (!toParent_) {
            Scene* scene = scene_.TryGet();
            if (!scene) throw SceneFileError(node.file, node.line, "", "the scene was unloaded while it loaded");
            SceneManager::MoveToScene(object, *scene);
        }
    }
    ++built_;

    // All components are added before any attribute is applied, so the order of attributes does
    // not depend on that of components.
    for (const std::string& name : node.components) {
        const ComponentType* type = ComponentRegistry::Find(name);
        if (!type)
            throw SceneFileError(node.file, node.line, object.Path(), fmt::format("unknown component '{}'", name));
        std::unique_ptr<Component> component = type->create();
        // The registered name and TypeName must agree, so a mismatch stops the load here.
        if (component->TypeName() != type->name)
            throw SceneFileError(node.file, node.line, object.Path(),
                                 fmt::format("{} calls itself '{}' in TypeName", type->name, component->TypeName()));
        object.AddComponent(std::move(component), type->traits);
    }
    CheckParts(node, object.Path());
    for (const auto& attribute : node.attributes) Apply(object, attribute, top);
    // Reversed like the tops, which makes the build depth first in file order: a node's whole
    // subtree comes before its next sibling.
    for (auto it = node.children.rbegin(); it != node.children.rend(); ++it) work_.push_back({&*it, object});
}

void SceneBuilder::Apply(GameObject& object, const SceneNodeAttribute& attribute, bool top) {
    // Names of the object itself win over component fields: a plain `layer` sets the object's
    // layer, and a component field of that name needs the form `Type.layer`. Bad values surface as
    // std::invalid_argument and are rethrown with the file position; SetField does the same for
    // its own.
    const std::string_view name = attribute.name;
    try {
        if (name == "id") {
            if (attribute.value.empty()) throw std::invalid_argument("an id cannot be empty");
            // emplace does not overwrite, so a false second value means the id is already taken
            // within this build.
            if (!ids_.emplace(attribute.value, object).second)
                throw std::invalid_argument(fmt::format("id '{}' is given twice", attribute.value));
            return;
        }
        if (name == "active") {
            const bool active = Read<bool>(attribute.value);
            // Only noted, since a top must stay inactive until Step finishes. The last entry is
            // this object: Build added it just before applying its attributes.
            if (top) return void(tops_.back().active = active);
            return object.SetActive(active);
        }
        for (const auto& [attributeName, set] : kObjectAttributes)
            if (name == attributeName) return set(object, attribute.value);
    } catch (const std::invalid_argument& e) {
        Fail(attribute, object, fmt::format("{}: {}", name, e.what()));
    }
    SetField(object, attribute);
}

void SceneBuilder::SetField(GameObject& object, const SceneNodeAttribute& attribute) {
    const std::string_view name = attribute.name;
    const auto dot = name.find('.');
    // `Spinner.speed` splits at the first dot into the component type Spinner and the field speed;
    // without a dot any component of the object may own the field.
    const std::string_view fieldName = dot == std::string_view::npos ? name : name.substr(dot + 1);
    const ComponentType* wanted = nullptr;
    if (dot != std::string_view::npos) {
        wanted = ComponentRegistry::Find(name.substr(0, dot));
        if (!wanted) Fail(attribute, object, fmt::format("unknown component '{}'", name.substr(0, dot)));
    }
    for (const auto& component : object.components()) {
        // With a type given, the first component that matches decides: if it lacks the field, the
        // load fails without looking further.
        if (wanted && !wanted->isInstance(*component)) continue;
        const ComponentType* type = ComponentRegistry::Of(*component);
        const ComponentField* field = type ? type->FindField(fieldName) : nullptr;
        if (!field) {
            if (wanted) Fail(attribute, object, fmt::format("{} has no field '{}'", wanted->name, fieldName));
            continue;
        }
        // Must be set before the setter runs, because Defer, FindObject, BindAction and MakePrefab
        // read them.
        current_ = &object;
        attribute_ = &attribute;
        try {
            field->set(*component, attribute.value, *this);
        } catch (const std::invalid_argument& e) {
            Fail(attribute, object, fmt::format("{}: {}", name, e.what()));
        }
        // One attribute sets one field: if two components have it, only the first in order
        // receives the value.
        return;
    }
    if (wanted) Fail(attribute, object, fmt::format("'{}' has no {}", object.name(), wanted->name));
    Fail(attribute, object, fmt::format("unknown attribute '{}': neither the object nor its components have it", name));
}

void SceneBuilder::Resolve(const Pending& pending) {
    Component* component = pending.component.TryGet();
    // A component destroyed since then has nothing left to set; Step has already counted the
    // reference, so progress goes on.
    if (!component) return;
    // Other nodes have been built since the deferral, so the object and attribute are restored for
    // relative lookups and error messages.
    current_ = &component->gameObject();
    attribute_ = pending.attribute;
    try {
        pending.assign(*component, pending.attribute->value, *this);
    } catch (const std::invalid_argument& e) {
        Fail(*pending.attribute, *current_, fmt::format("{}: {}", pending.attribute->name, e.what()));
    }
}

void SceneBuilder::Abandon() {
    for (auto& top : tops_)
        if (auto* o = top.object.TryGet()) GameObject::Destroy(*o);
    tops_.clear();
    work_.clear();
    pending_.clear();
}

void SceneBuilder::Fail(const SceneNodeAttribute& attribute, GameObject& object, std::string_view message) const {
    throw SceneFileError(attribute.file, attribute.line, object.Path(), message);
}

// Pairs the component with the attribute being set, so it is only meaningful when called from
// within a field's setter.
void SceneBuilder::Defer(Component& component, Assign assign) { pending_.push_back({component, attribute_, assign}); }

// Walks a path part by part. `#door/Hinge` takes the object with id door, then searches below it
// for Hinge; a plain first name is looked up outward from current_, and `.` is current_ itself.
GameObject& SceneBuilder::FindObject(std::string_view reference) {
    const std::string_view text = scenevalue::Trim(reference);
    if (text.empty()) throw std::invalid_argument("a reference cannot be empty");
    // Ruling out empty parts here means the loop below never searches for an empty name.
    if (text.starts_with('/') || text.ends_with('/') || text.find("//") != std::string_view::npos)
        throw std::invalid_argument(fmt::format("'{}' is not a reference", text));
    GameObject* found = nullptr;
    std::string_view rest = text;
    for (bool first = true; !rest.empty(); first = false) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (part == ".") {
            if (!first) throw std::invalid_argument(fmt::format("'.' may only begin a reference: '{}'", text));
            found = current_;
        } else if (part.starts_with('#')) {
            if (!first) throw std::invalid_argument(fmt::format("'#' may only begin a reference: '{}'", text));
            const auto it = ids_.find(part.substr(1));
            // The id may be known while its object has since been destroyed; both cases end in the
            // same error.
            found = it == ids_.end() ? nullptr : it->second.TryGet();
            if (!found) throw std::invalid_argument(fmt::format("no object has id '{}'", part.substr(1)));
        } else if (first) {
            found = Nearest(*current_, part);
            if (!found) throw std::invalid_argument(fmt::format("there is no object called '{}'", part));
        } else {
            // Searches at any depth, so `A/C` also finds a C inside a B inside A.
            GameObject* below = Below(*found, part);
            if (!below) throw std::invalid_argument(fmt::format("'{}' has no '{}' below it", found->name(), part));
            found = below;
        }
    }
    // Never null: the text is not empty, so the loop ran, and each failed lookup has thrown.
    return *found;
}

// Splits the text at the first blank, then the call at its last dot. `#panel/List.Show 3` becomes
// the object `#panel/List`, the operation Show and the argument 3.
ActionBinding SceneBuilder::BindAction(std::string_view text) {
    const std::string_view trimmed = scenevalue::Trim(text);
    const auto space = trimmed.find_first_of(" \t");
    const std::string_view call = trimmed.substr(0, space);
    const std::string_view argument =
        space == std::string_view::npos ? std::string_view{} : scenevalue::Trim(trimmed.substr(space));
    if (call.empty()) throw std::invalid_argument("no operation is named");
    const auto dot = call.rfind('.');
    const std::string_view operation = dot == std::string_view::npos ? call : call.substr(dot + 1);
    GameObject* start = dot == std::string_view::npos ? current_ : &FindObject(call.substr(0, dot));
    const bool climb = dot == std::string_view::npos;
    // Without a named object the search climbs from the current one through its ancestors, and the
    // nearest component with the operation gets it. A named object is searched alone.
    for (GameObject* o = start; o; o = climb ? o->parent() : nullptr) {
        for (const auto& component : o->components()) {
            const ComponentType* type = ComponentRegistry::Of(*component);
            if (const ComponentOperation* found = type ? type->FindOperation(operation) : nullptr)
                return found->bind(*component, argument, std::string(trimmed));
        }
    }
    throw std::invalid_argument(fmt::format("no component of '{}'{} has an operation '{}'", start->name(),
                                            climb ? " or above it" : "", operation));
}

Prefab SceneBuilder::MakePrefab(std::string_view templateName) {
    const std::string_view name = scenevalue::Trim(templateName);
    // An empty name is allowed and gives an empty Prefab, unlike an empty object reference, which
    // is an error.
    if (name.empty()) return {};
    // Looked up in the scope of the attribute being set, so the same name can depend on where it
    // is written.
    auto node = SceneExpander::Template(*attribute_->scope, name);
    if (!node) throw std::invalid_argument(fmt::format("there is no template '{}'", name));
    // Has to come before the return, which moves the node into the Prefab.
    CheckTemplateParts(*node, node->name);
    return Prefab(std::string(name), std::move(node));
}

}  // namespace mw

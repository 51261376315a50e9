#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneFieldContext.h"
#include "engine/scene/files/SceneNode.h"

// Makes GameObjects from SceneNodes, a given number at a time. The top objects stay inactive while it works, so no
// component wakes before its references are set; once every object exists it resolves references and actions, then
// activates the tops as their files say. On a fault it destroys what it made and throws a SceneFileError.
namespace mw {

class Scene;

class SceneBuilder final : private SceneFieldContext {
public:
    /// Builds `nodes` as roots of `scene`; `keep` holds the nodes alive.
    SceneBuilder(std::span<const SceneNode> nodes, std::shared_ptr<const void> keep, Scene& scene);
    /// Builds `nodes` under `parent` (nullptr: as roots of the active scene).
    SceneBuilder(std::span<const SceneNode> nodes, std::shared_ptr<const void> keep, GameObject* parent);
    ~SceneBuilder();

    /// Builds or resolves up to `budget` more objects or references and says how far it got, 1 when done.
    float Step(std::size_t budget);
    bool done() const { return done_; }
    /// The objects made from the given nodes, in order.
    std::vector<GameObject*> tops() const;

private:
    struct Work {
        const SceneNode* node;
        Ref<GameObject> parent;
    };
    struct Top {
        Ref<GameObject> object;
        bool active = true;
    };
    struct Pending {
        Ref<Component> component;
        const SceneNodeAttribute* attribute;
        Assign assign;
    };

    void Build(const Work& work);
    void Apply(GameObject& object, const SceneNodeAttribute& attribute, bool top);
    void SetField(GameObject& object, const SceneNodeAttribute& attribute);
    void Resolve(const Pending& pending);
    void Abandon();
    [[noreturn]] void Fail(const SceneNodeAttribute& attribute, GameObject& object, std::string_view message) const;

    void Defer(Component& component, Assign assign) override;
    GameObject& FindObject(std::string_view reference) override;
    ActionBinding BindAction(std::string_view text) override;
    Prefab MakePrefab(std::string_view templateName) override;

    std::shared_ptr<const void> keep_;
    Ref<Scene> scene_;
    Ref<GameObject> parent_;
    bool toParent_ = false;
    std::vector<Work> work_;
    std::vector<Top> tops_;
    std::vector<Pending> pending_;
    std::map<std::string, Ref<GameObject>, std::less<>> ids_;
    std::size_t total_ = 0;
    std::size_t built_ = 0;
    std::size_t resolved_ = 0;
    bool done_ = false;
    // The field being set or resolved, for references, actions and errors.
    GameObject* current_ = nullptr;
    const SceneNodeAttribute* attribute_ = nullptr;
};

}  // namespace mw

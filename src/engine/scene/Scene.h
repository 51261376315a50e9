#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

// Scenes hold root objects. Several are loaded at once: a scene is loaded by name on top of the others over several
// frames, with progress, and its roots can be moved into another scene before it is unloaded.
namespace mw {

class GameObject;

class Scene final : public Object {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene() override;

    const std::string& name() const { return name_; }
    std::span<const std::unique_ptr<GameObject>> roots() const { return roots_; }
    std::vector<GameObject*> RootObjects() const;
    /// The root of that name, or nullptr.
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class SceneManager;

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

/// Builds a scene's objects a piece at a time, so a large scene loads over several frames.
class SceneBuild {
public:
    virtual ~SceneBuild() = default;
    /// Adds the next piece to `scene` and says how far the build has got, 1 when it is done.
    virtual float Step(Scene& scene) = 0;
};

/// Knows how to build scenes by name: scene files, or scenes made in code for tests.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    /// nullptr when there is no scene of that name.
    virtual std::unique_ptr<SceneBuild> Open(std::string_view name) = 0;
};

/// A scene on its way in. It can be awaited in a routine.
class SceneLoad {
public:
    float progress() const { return progress_; }
    bool IsDone() const { return done_; }
    /// Empty when the load failed; the error says why.
    Ref<Scene> scene() const { return scene_; }
    const std::string& error() const { return error_; }

private:
    friend class SceneManager;
    std::string name_;
    std::unique_ptr<SceneBuild> build_;
    Ref<Scene> scene_;
    float progress_ = 0;
    bool done_ = false;
    std::string error_;
};

class SceneManager {
public:
    static void AddSource(std::shared_ptr<SceneSource> source);
    /// Starts loading `name` on top of the loaded scenes; the first piece is built on the next frame.
    static std::shared_ptr<SceneLoad> LoadAdditive(std::string name);
    /// Destroys the scene's objects at the end of the frame and forgets it.
    static void Unload(Scene& scene);
    static Scene* Find(std::string_view name);
    static std::span<const std::unique_ptr<Scene>> scenes();
    /// Where new root objects go: the first scene loaded, unless set.
    static Scene& active();
    static void SetActive(Scene& scene);
    /// An empty scene made at once, for hosts and tests.
    static Scene& CreateEmpty(std::string name);
    static void MoveToScene(GameObject& root, Scene& scene);

    /// Builds one piece of each load in flight; the engine calls it once per frame.
    static void Step();
    static bool Loading();
    /// Destroys every scene at once, for tests and shutdown.
    static void Clear();
};

}  // namespace mw

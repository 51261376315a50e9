/*
 * Keeps the open scenes, the active one, the scene sources and the loads in flight in one shared
 * State. LoadAdditive and Unload only queue work, and Step carries it out: it first drops the
 * unloading scenes that have no roots left, then opens or advances each load by one piece. The
 * scenes list owns the scenes, while the active and unloading entries are plain pointers into it
 * and must be cleared before a scene is freed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace mw {
namespace {

struct State {
    std::vector<std::shared_ptr<SceneSource>> sources;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::vector<Scene*> unloading;
    Scene* active = nullptr;
};

State& state() {
    static State instance;
    return instance;
}

std::unique_ptr<SceneBuild> OpenFromSources(std::string_view name) {
    // Sources are asked in the order they were added, and the first that returns a build wins.
    for (const auto& source : state().sources)
        if (auto build = source->Open(name)) return build;
    return nullptr;
}

// A scene that cannot load is content that is missing or damaged: a failure, so that scripted runs stop on it.
void ReportFailed(const SceneLoad& load) {
    Failure::Report("scene load", std::make_exception_ptr(std::runtime_error(load.error())));
}

void Forget(Scene* scene) {
    auto& s = state();
    // Cleared before the erase frees the scene. The first remaining scene then takes over: with A
    // and B open and A active, forgetting A makes B active. With none left it stays null until
    // active() or CreateEmpty sets it.
    if (s.active == scene) s.active = nullptr;
    std::erase_if(s.scenes, [scene](const auto& p) { return p.get() == scene; });
    if (!s.active && !s.scenes.empty()) s.active = s.scenes.front().get();
}

}  // namespace

// Components hear OnDisable and OnDestroy even when a whole scene goes at once, so nothing keeps pointers to them.
Scene::~Scene() {
    while (!roots_.empty()) GameObject::DestroyImmediate(*roots_.back());
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> result;
    result.reserve(roots_.size());
    for (const auto& root : roots_) result.push_back(root.get());
    return result;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    // A root being destroyed can still be in the list; skipping it lets a new root of the same
    // name be found.
    const auto it = std::ranges::find_if(roots_, [&](const auto& r) { return r->name() == name && !r->destroying(); });
    return it == roots_.end() ? nullptr : it->get();
}

void SceneManager::AddSource(std::shared_ptr<SceneSource> source) { state().sources.push_back(std::move(source)); }

std::shared_ptr<SceneLoad> SceneManager::LoadAdditive(std::string name) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = std::move(name);
    // The list and the caller share the load, so the caller can read progress and the result after
    // Step has dropped it.
    state().loads.push_back(load);
    return load;
}

void SceneManager::Unload(Scene& scene) {
    for (auto& root : scene.roots_) GameObject::Destroy(*root);
    // Listed once at most: Step dereferences each entry, and a second one would point to a scene
    // already freed by the first.
    if (std::ranges::find(state().unloading, &scene) == state().unloading.end()) state().unloading.push_back(&scene);
}

Scene* SceneManager::Find(std::string_view name) {
    for (const auto& scene : state().scenes)
        if (scene->name() == name && std::ranges::find(state().unloading, scene.get()) == state().unloading.end())
            return scene.get();
    return nullptr;
}

std::span<const std::unique_ptr<Scene>> SceneManager::scenes() { return state().scenes; }

Scene& SceneManager::active() {
    auto& s = state();
    if (!s.active) s.active = &CreateEmpty("Untitled");
    return *s.active;
}

void SceneManager::SetActive(Scene& scene) { state().active = &scene; }

Scene& SceneManager::CreateEmpty(std::string name) {
    auto& s = state();
    // Each scene is allocated on its own, so pointers and references to it stay valid when the
    // vector grows.
    s.scenes.push_back(std::make_unique<Scene>(std::move(name)));
    Scene& scene = *s.scenes.back();
    if (!s.active) s.active = &scene;
    return scene;
}

void SceneManager::MoveToScene(GameObject& root, Scene& scene) {
    if (root.parent()) throw std::logic_error("only a root object can move to another scene: '" + root.name() + "'");
    if (root.scene() == &scene) return;
    // Detach hands over the owning pointer, and self keeps the object alive until the new scene's
    // list takes it.
    auto self = root.Detach();
    root.parent_ = nullptr;
    root.SetSceneRecursive(&scene);
    scene.roots_.push_back(std::move(self));
}

void SceneManager::Step() {
    auto& s = state();
    // Scenes being unloaded go once their roots are gone.
    std::erase_if(s.unloading, [](Scene* scene) {
        if (!scene->roots_.empty()) return false;
        Forget(scene);
        return true;
    });

    auto loads = s.loads;  // a step may start further loads
    for (auto& load : loads) {
        // The source is opened on the load's first step, and that same step goes on to build the
        // first piece.
        if (!load->build_) {
            load->build_ = OpenFromSources(load->name_);
            if (!load->build_) {
                load->error_ = "there is no scene called '" + load->name_ + "'";
                ReportFailed(*load);
                load->done_ = true;
                continue;
            }
            load->scene_ = &CreateEmpty(load->name_);
        }
        Scene* scene = load->scene_.TryGet();
        // The scene can be destroyed between two steps, for instance by Unload. The load then ends
        // with an error text but is not reported as a failure.
        if (!scene) {
            load->error_ = "scene '" + load->name_ + "' went away while it loaded";
            load->done_ = true;
            continue;
        }
        try {
            // Values outside 0 to 1 are clamped, so a build that returns 1.3 counts as finished.
            load->progress_ = std::clamp(load->build_->Step(*scene), 0.0f, 1.0f);
        } catch (const std::exception& e) {
            load->error_ = "cannot load scene '" + load->name_ + "': " + e.what();
            ReportFailed(*load);
            // Makes the check below close the failed load in the same way as a finished one.
            load->progress_ = 1;
            // A failed load leaves no half-built scene behind.
            Unload(*scene);
            load->scene_ = nullptr;
        }
        if (load->progress_ >= 1) {
            load->done_ = true;
            // Frees the build now, since callers may hold on to the SceneLoad for longer.
            load->build_.reset();
        }
    }
    std::erase_if(s.loads, [](const auto& load) { return load->done_; });
}

bool SceneManager::Loading() { return !state().loads.empty(); }

void SceneManager::Clear() {
    auto& s = state();
    // The plain pointers are dropped before the scenes they point to are destroyed.
    s.loads.clear();
    s.unloading.clear();
    s.active = nullptr;
    s.scenes.clear();
}

}  // namespace mw

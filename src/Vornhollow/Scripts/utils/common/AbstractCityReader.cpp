/*
 * Supplies throwing defaults for the per-city queries and builds the scan that gathers a scene's
 * map elements. ReadAllMapElementObjects scans nothing itself: it returns closures that share one
 * list, which the container steps fill and the last step completes and publishes in
 * allMapElementObjects. GetElementContainerNames must be overridden before the scan is requested,
 * because it is called while the steps are being built.
 */
#include "Vornhollow/Scripts/utils/common/AbstractCityReader.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Vornhollow {
namespace {

// Throwing instead of pure virtual queries let a reader override only some of them; one left out
// shows at its first call. The noreturn mark lets the value-returning bodies below end without a
// return.
[[noreturn]] void NotImplemented(const char* operation) {
    throw std::logic_error(std::string("AbstractCityReader ") + operation + " is not implemented");
}

// A substring test, so a longer tag that merely contains "Exclude" counts as well.
bool Excluded(const mw::GameObject& object) { return object.tag().find("Exclude") != std::string::npos; }

bool HasKind(const mw::GameObject& object) {
    return ElementNameUtil::GetMTypeByName(object.name()) != MapElementType::UNDEFINED;
}

// Walks depth first. An excluded child drops out with its whole subtree, and an object with a kind
// is taken without looking inside it. A child without a kind is searched as a mere group, unless
// it has a MeshRenderer.
void Collect(const mw::GameObject& parent, std::vector<mw::GameObject*>& found) {
    for (const auto& child : parent.children()) {
        if (Excluded(*child)) continue;
        if (HasKind(*child)) {
            found.push_back(child.get());
            continue;
        }
        if (!child->GetComponent<mw::MeshRenderer>()) Collect(*child, found);
    }
}

}  // namespace

std::string AbstractCityReader::GetSceneName() const { NotImplemented("GetSceneName"); }
std::vector<std::string> AbstractCityReader::GetAllCitySceneObjectNames() const {
    NotImplemented("GetAllCitySceneObjectNames");
}
std::vector<std::string> AbstractCityReader::GetElementContainerNames() const {
    NotImplemented("GetElementContainerNames");
}
std::vector<std::string> AbstractCityReader::GetResourceContainerNames() const {
    NotImplemented("GetResourceContainerNames");
}
ResourceType AbstractCityReader::GetResourceByContainerName(std::string_view) const {
    NotImplemented("GetResourceByContainerName");
}
mw::Vec3 AbstractCityReader::CamStartPos() const { NotImplemented("CamStartPos"); }
mw::Vec3 AbstractCityReader::CamStartRot() const { NotImplemented("CamStartRot"); }
std::array<int, 4> AbstractCityReader::CamBoundary() const { NotImplemented("CamBoundary"); }

ResourceType AbstractCityReader::ResourceOfContainer(std::string_view name, std::string_view garbage,
                                                     std::string_view water, std::string_view electricity,
                                                     bool prefix) {
    const auto matches = [&](std::string_view container) {
        return prefix ? name.starts_with(container) : name == container;
    };
    // With `prefix` set, a name may match more than one container, and this order decides:
    // electricity, then garbage, then water.
    if (matches(electricity)) return ResourceType::ELECTRICITY;
    if (matches(garbage)) return ResourceType::GARBAGE;
    if (matches(water)) return ResourceType::WATER;
    return ResourceType::UNDEFINED;
}

std::vector<std::function<void()>> AbstractCityReader::ReadAllMapElementObjects() {
    // Shared ownership keeps the list alive after this method returns, for as long as a step still
    // holds it. Run each step once, since Collect appends without looking for duplicates.
    auto found = std::make_shared<std::vector<mw::GameObject*>>();
    std::vector<std::function<void()>> steps;
    for (const std::string& name : GetElementContainerNames()) {
        steps.emplace_back([name, found] {
            const mw::Scene& scene = mw::SceneManager::active();
            const mw::GameObject* root = scene.FindRoot(name);
            // A missing container is logged and ends only its own step; the others still add their
            // elements.
            if (!root)
                return mw::Log::Error("MapUtils AddObjects cant find root object {}, in totalRootObjects {}", name,
                                      scene.roots().size());
            Collect(*root, *found);
        });
    }
    // Captures `this`, so the reader must outlive the steps. Collect stops at a road, so the
    // elements directly beneath it are picked up here; roads added by this loop are not searched
    // in turn.
    steps.emplace_back([this, found] {
        // By index and up to the count before the loop: it adds to the list it walks.
        for (std::size_t i = 0, count = found->size(); i < count; ++i) {
            const mw::GameObject* object = (*found)[i];
            if (ElementNameUtil::GetMTypeByName(object->name()) != MapElementType::ROAD) continue;
            for (const auto& child : object->children()) {
                if (Excluded(*child) || !HasKind(*child)) continue;
                if (std::ranges::find(*found, child.get()) == found->end()) found->push_back(child.get());
            }
        }
        allMapElementObjects = *found;
    });
    return steps;
}

}  // namespace Vornhollow

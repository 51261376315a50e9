/*
 * Keeps a district's object lists and answers what in them is shown or can still be built, while
 * also driving the overlay that marks the district as locked. ListToArrays must fill the lists
 * before the queries have anything to count. Shown state is read from the objects at every call,
 * so nothing needs updating after a purchase. The lists may hold empty entries, which the queries
 * test for before use.
 */
#include "Vornhollow/Scripts/view/common/map/District.h"

#include <algorithm>
#include <utility>

#include "Vornhollow/Scripts/utils/BlinkGameobjectUtil.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(District);

namespace {

constexpr std::string_view kCenter = "Center";
constexpr float kBlinkDelay = 0.2f;
// Starting from hidden, six toggles are three on-off pairs, so the overlay ends hidden; an odd
// number would leave it shown.
constexpr int kBlinkSteps = 6;

void SetAll(const District::Objects& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

// Depth-first search by name prefix that starts with the object itself, so the first match in
// child order wins.
mw::GameObject* FindCenter(mw::GameObject& object) {
    if (object.name().starts_with(kCenter)) return &object;
    for (const auto& child : object.children()) {
        if (mw::GameObject* found = FindCenter(*child)) return found;
    }
    return nullptr;
}

}  // namespace

// Replaces each array outright, so a second run without gathering again would leave them empty. A
// new list needs its own pair in the table, or its objects never reach the array.
void District::ListToArrays() {
    static constexpr std::pair<Objects WorkingLists::*, Objects District::*> kArrays[] = {
        {&WorkingLists::restElements, &District::restElements},
        {&WorkingLists::buildings, &District::buildings},
        {&WorkingLists::streetElements, &District::streetElements},
        {&WorkingLists::extensions, &District::extensions},
        {&WorkingLists::questTrashContainer, &District::questTrashContainer},
        {&WorkingLists::questFireHydrants, &District::questFireHydrants},
        {&WorkingLists::questBikeStands, &District::questBikeStands},
        {&WorkingLists::questTrafficSigns, &District::questTrafficSigns},
        {&WorkingLists::questTrees, &District::questTrees},
        {&WorkingLists::questWindTurbines, &District::questWindTurbines},
        {&WorkingLists::questCablePoles, &District::questCablePoles},
    };
    for (const auto& [list, array] : kArrays) {
        this->*array = working.*list;
        (working.*list).clear();
    }
}

mw::Vec3 District::GetCenterPos() {
    // Zero stands for "not looked up yet". Without a centre object the result stays zero and the
    // search repeats on the next call.
    if (centerPos_ == mw::Vec3(0)) UpdateCenter();
    return centerPos_;
}

void District::UpdateCenter() {
    mw::GameObject* center = FindCenter(gameObject());
    if (!center) return;
    centerPos_ = center->transform().position();
    // The centre object only marks a spot, so it is hidden once its position is stored.
    center->SetActive(false);
}

void District::SetColor(const mw::Color& color, std::string_view missingLine) {
    // Skips the walk through the renderers when the colour is unchanged. As the colour is stored
    // before the renderer check, a district without renderers logs once per colour change, not on
    // every call.
    if (clr == color) return;
    clr = color;
    const auto renderers = gameObject().GetComponentsInChildren<mw::MeshRenderer>(true);
    if (renderers.empty()) return mw::Log::Error("District {}{}", gameObject().name(), missingLine);
    for (mw::MeshRenderer* renderer : renderers) renderer->color = color;
}

void District::SetColorGreen() { SetColor(greenClr, " SetColorGreen has no MeshRenderer"); }

void District::SetColorWhite() { SetColor(greyClr, " SetColorWhite has no MeshRenderer"); }

void District::AnimateUnlocking() {
    // Hides the overlay first so that the toggling begins with a flash on.
    gameObject().SetActive(false);
    BlinkGameobjectUtil::Toggle({&gameObject()}, "District", kBlinkDelay, kBlinkSteps);
}

void District::EnableRestElements() { SetAll(restElements, true); }

// The quest lists are left alone; an object is hidden here only if it is also in one of these four
// lists.
void District::DisableAllElements() {
    SetAll(restElements, false);
    SetAll(buildings, false);
    SetAll(streetElements, false);
    SetAll(extensions, false);
}

// The null test keeps a null `object` from matching an empty entry.
bool District::HasBuildingOrStreetElement(const mw::GameObject* object) const {
    const auto holds = [object](const Objects& list) {
        return std::ranges::any_of(list, [object](const auto& entry) { return object && entry == object; });
    };
    return holds(buildings) || holds(streetElements);
}

// Empty entries do not hold the result back, and a district without buildings gives true.
bool District::AllBuildingsActive() const {
    return std::ranges::all_of(buildings, [](const auto& building) { return !building || building->activeSelf(); });
}

// True if some building still hidden, so not yet bought, has this operation.
bool District::CanBuild(BuildingOperation operation) const {
    return std::ranges::any_of(buildings, [operation](const auto& object) {
        if (!object || object->activeSelf()) return false;
        auto* building = object->template GetComponent<BuildingReferences>();
        return building && building->GetBuildingOperation() == operation;
    });
}

bool District::CanBuild(MapElementType type) const {
    for (const auto& object : streetElements) {
        if (!object || object->activeSelf()) continue;
        const auto* element = object->GetComponent<StreetElement>();
        // An object without the component is logged and passed over, so it cannot stop the search
        // for a later match.
        if (!element) {
            mw::Log::Error("there is a streetElement {} but no StreetElement behaviour was assined ", object->name());
            continue;
        }
        if (element->type == type) return true;
    }
    return false;
}

int District::GetTotalBuildingsActivated() const {
    return static_cast<int>(
        std::ranges::count_if(buildings, [](const auto& building) { return building && building->activeSelf(); }));
}

}  // namespace Vornhollow

namespace Vornhollow {

int District::GetTotalStreetElementsActivated() const {
    return static_cast<int>(
        std::ranges::count_if(streetElements, [](const auto& element) { return element && element->activeSelf(); }));
}

bool District::AllStreetElementsActive() const {
    return std::ranges::all_of(streetElements, [](const auto& element) { return !element || element->activeSelf(); });
}

// A shown object without BuildingReferences is left out, so the list can be shorter than
// GetTotalBuildingsActivated.
std::vector<BuildingReferences*> District::GetActiveBuildings() const {
    std::vector<BuildingReferences*> active;
    for (const auto& object : buildings) {
        if (!object || !object->activeSelf()) continue;
        if (auto* building = object->GetComponent<BuildingReferences>()) active.push_back(building);
    }
    return active;
}

int District::GetBuildingUidByIndex(int index) const {
    // Has to come before the clamp, whose upper bound would be -1 for an empty list. With 3
    // buildings, index 7 becomes 2 and -1 becomes 0.
    if (buildings.empty()) return 0;
    const auto& object = buildings[static_cast<std::size_t>(std::clamp(index, 0, GetTotalBuildings() - 1))];
    const auto* building = object ? object->GetComponent<BuildingReferences>() : nullptr;
    return building ? building->uid : 0;
}

}  // namespace Vornhollow

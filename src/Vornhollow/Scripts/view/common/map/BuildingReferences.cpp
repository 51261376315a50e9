/*
 * Answers questions about one placed building from its authored references, its child objects and
 * the BuildingClass beside it. Operation and floor count are cached after a successful read, while
 * extension, light and scaffolding queries look at the live objects. The purchase state combines
 * the object's shown state with a flag that SetBuildingActive sets and nothing here clears. Empty
 * extension entries are skipped in searches but keep their place in the index and name lists.
 */
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"

#include <algorithm>
#include <cmath>

#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/common/map/BuildingClass.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BuildingReferences);

namespace {

constexpr std::string_view kWindowLights = "Window_Lights_";
constexpr int kFloorsWithoutLights = 4;
constexpr float kBlinkDelay = 0.2f;
constexpr int kBlinks = 7;

// Compares the short name as a whole, not as a prefix; an object whose name yields no short name
// never matches.
bool ShortNameIs(const mw::GameObject& object, std::string_view shortName) {
    const auto name = ElementNameUtil::GetShortNameByFullObjectName(object.name());
    return name && *name == shortName;
}

}  // namespace

BuildingOperation BuildingReferences::GetBuildingOperation() {
    // UNKNOWN doubles as "not read yet", so a building authored as UNKNOWN is looked up again on
    // the next call.
    if (_operation != BuildingOperation::UNKNOWN) return _operation;
    const auto* buildingClass = GetComponent<BuildingClass>();
    if (!buildingClass) {
        mw::Log::Error("BuildingReferences building without BuildingClass {}", buildingName());
        return BuildingOperation::UNKNOWN;
    }
    _operation = buildingClass->operation;
    return _operation;
}

// An object without BuildingClass is an authoring error already reported by the operation; it counts as one floor.
int BuildingReferences::GetBuildingFloors() {
    // -1 means not read yet. The fallback of 1 is not stored, so a BuildingClass added later is
    // still picked up.
    if (_floors != -1) return _floors;
    const auto* buildingClass = GetComponent<BuildingClass>();
    if (!buildingClass) return 1;
    _floors = buildingClass->floors;
    return _floors;
}

// Raises small sizes to 10000 first, then rounds down to whole thousands: 10 x 10 x 10 = 1000
// gives 10000, and 21 x 19 x 31 = 12369 gives 12000.
float BuildingReferences::VolumeOf(mw::Vec3 size) {
    return std::floor(std::max(10000.0f, size.x * size.y * size.z) / 1000) * 1000;
}

float BuildingReferences::volume() const { return VolumeOf(size); }

mw::Vec3 BuildingReferences::position() const { return transform().position(); }

const std::string& BuildingReferences::buildingName() const { return gameObject().name(); }

bool BuildingReferences::BuildingIsActive() const { return knownBuildingActiveFlag || gameObject().activeSelf(); }

// Only the first call shows the object. Later calls return early, so they do not disturb an
// animation that is hiding it for a moment, and BuildingIsActive stays true meanwhile.
void BuildingReferences::SetBuildingActive() {
    if (knownBuildingActiveFlag) return;
    gameObject().SetActive(true);
    knownBuildingActiveFlag = true;
}

void BuildingReferences::DisableBuildingAndExtensions() {
    gameObject().SetActive(false);
    for (const auto& extension : extensions) {
        if (extension && extension->activeSelf()) extension->SetActive(false);
    }
}

// False means that there is no scaffolding to switch, which is logged.
bool BuildingReferences::SetScaffolding(bool shown) {
    if (!scaffolding) {
        mw::Log::Error("BuildingReferences no scaffolding set for buildig {}", buildingName());
        return false;
    }
    if (scaffolding->activeSelf() != shown) scaffolding->SetActive(shown);
    return true;
}

void BuildingReferences::RemoveScaffolding() { SetScaffolding(false); }

void BuildingReferences::EnableScaffolding() { SetScaffolding(true); }

std::vector<mw::GameObject*> BuildingReferences::GetScaffoldingSubObjects() const {
    if (!scaffolding) {
        mw::Log::Error("BuildingReferences no scaffolding set for buildig {}", buildingName());
        return {};
    }
    std::vector<mw::GameObject*> parts;
    for (const auto& child : scaffolding->children()) parts.push_back(child.get());
    // The stable sort keeps parts of equal height in child order. The pointers are borrowed from
    // the scaffolding, which still owns its children.
    std::ranges::stable_sort(parts, std::greater{},
                             [](const mw::GameObject* part) { return part->transform().position().y; });
    return parts;
}

// The first position in `extensions`, or -1 when absent. The null test keeps a null `obj` from
// matching an empty entry.
int BuildingReferences::GetExtensionIndex(const mw::GameObject* obj) const {
    for (std::size_t i = 0; i < extensions.size(); ++i) {
        if (obj && extensions[i] == obj) return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::string> BuildingReferences::GetExtensionNames() const {
    std::vector<std::string> names;
    names.reserve(extensions.size());
    // An empty entry gives an empty string, so that a name's position equals the index from
    // GetExtensionIndex.
    for (const auto& extension : extensions) names.push_back(extension ? extension->name() : std::string());
    return names;
}

std::vector<mw::GameObject*> BuildingReferences::GetExtensionRefsByShortName(std::string_view shortName) const {
    std::vector<mw::GameObject*> found;
    for (const auto& extension : extensions) {
        if (extension && ShortNameIs(*extension, shortName)) found.push_back(extension.Get());
    }
    return found;
}

bool BuildingReferences::HasActiveExtension(std::string_view shortName) const {
    return std::ranges::any_of(GetExtensionRefsByShortName(shortName),
                               [](const mw::GameObject* object) { return object->activeSelf(); });
}

// Not the opposite of HasActiveExtension: with two extensions of the same short name, one shown
// and one hidden, both are true; with none, both are false.
bool BuildingReferences::HasInactiveExtension(std::string_view shortName) const {
    return std::ranges::any_of(GetExtensionRefsByShortName(shortName),
                               [](const mw::GameObject* object) { return !object->activeSelf(); });
}

bool BuildingReferences::AnyExtensionNamed(bool (*test)(std::string_view)) const {
    return std::ranges::any_of(extensions,
                               [test](const auto& extension) { return extension && test(extension->name()); });
}

bool BuildingReferences::HasElectricityExtension() const {
    return AnyExtensionNamed(&ElementNameUtil::IsElectricityExtensionWithFullName);
}

bool BuildingReferences::HasWaterExtension() const {
    return AnyExtensionNamed(&ElementNameUtil::IsWaterExtensionWithFullName);
}

bool BuildingReferences::HasGarbageExtension() const {
    return AnyExtensionNamed(&ElementNameUtil::IsGarbageExtensionWithFullName);
}

// Looks at direct children only and takes the first match, shown or not.
mw::GameObject* BuildingReferences::FirstWindowLights() const {
    for (const auto& child : gameObject().children()) {
        if (child->name().starts_with(kWindowLights)) return child.get();
    }
    return nullptr;
}

bool BuildingReferences::HasLights() {
    // Exactly 4 floors still counts as without lights; 5 is the lowest that can have them.
    if (GetBuildingFloors() <= kFloorsWithoutLights) return false;
    return std::ranges::any_of(gameObject().children(), [](const auto& child) {
        return child->name().starts_with(kWindowLights) && child->activeSelf();
    });
}

void BuildingReferences::DisableLights(bool animate) {
    mw::GameObject* lights = FirstWindowLights();
    if (!lights) return;
    if (!animate) return lights->SetActive(false);
    // The blinks run after this call returns, so the callback holds a Ref and tests it in case the
    // window is destroyed in between.
    mw::Ref<mw::GameObject> window(lights);
    // The odd number of toggles leaves the state reversed: a lit window ends dark after the
    // seventh.
    TSequence::Sequence()->SetDelay(kBlinkDelay).SetLoops(kBlinks).AppendCallback([window] {
        if (window) window->SetActive(!window->activeSelf());
    });
}

}  // namespace Vornhollow

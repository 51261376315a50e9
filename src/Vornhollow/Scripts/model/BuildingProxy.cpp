/*
 * Keeps two views of the city's buildings in step: the scene objects registered through
 * AddBuilding, and the saved records of the owned ones in buildingDataContainer. A uid joins the
 * two. ReadData clears both views, so it has to run before the scene registers its buildings, and
 * SetupBuildings comes last to apply the records to the scene. After that, purchases, ticks,
 * levels, pauses and extensions change records, mark the proxy dirty and mostly raise an event.
 * Without a loaded container, most queries answer with zero, false or an empty list.
 */
#include "Vornhollow/Scripts/model/BuildingProxy.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/vo/BuildingOperationUtil.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/utils/common/Distribution.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "engine/core/Rounding.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {
namespace {

// RemoveAllFiles tries the city indexes 0 to 9.
constexpr int kCitySlots = 10;
// While something is under construction, OnTick marks the proxy dirty on tick counts divisible by
// this number, so that the countdown reaches the save without a mark on every tick.
constexpr int kTicksBetweenSaves = 30;
constexpr std::string_view kExcludeTag = "ExcludeFromBuilding";

bool InDistricts(const BuildingReferences& building, std::span<const int> districtUids) {
    return std::ranges::find(districtUids, building.districtUid) != districtUids.end();
}

bool Contains(std::span<const BuildingOperation> operations, BuildingOperation bo) {
    return std::ranges::find(operations, bo) != operations.end();
}

float ExtensionShare(std::string_view shortName) {
    // The multiplier is read as a percentage and held between 2 % and 20 %: 10 gives 0.1, 1 is
    // raised to 0.02, and 50 is cut to 0.2.
    return std::min(std::max(0.02f, BalanceMults::GetExtensionMult(shortName) / 100), 0.2f);
}

}  // namespace

BuildingProxy& BuildingProxy::instance() {
    static BuildingProxy proxy;
    return proxy;
}

// The name depends on cityIndex, so the city must be set before any read or save.
std::string BuildingProxy::SAVE_FILE() const { return GetSaveFileByCity(SAVE_FILE_NAME, cityIndex).value_or(""); }

// ---- Life cycle and file ----

void BuildingProxy::Reset() {
    // The scene registrations go together with the records; after a reset the buildings have to be
    // added again before uid lookups find them.
    buildingsList.clear();
    buildingUid2Reference.clear();
    buildingDataContainer.reset();
}

void BuildingProxy::ReadData(int ci) {
    // Set before SAVE_FILE() is evaluated on the next line, which would otherwise name the file of
    // the previous city.
    cityIndex = ci;
    ReadData(ci, ReadFile(SAVE_FILE()));
}

void BuildingProxy::ReadData(int ci, const std::optional<std::string>& savedText) {
    cityIndex = ci;
    Reset();
    BuildingDataContainer container;
    // Missing or empty text is a new city and leaves the fresh container as it is. Text that fails
    // to read may have filled part of the container, so it is replaced by a new one.
    if (savedText && !savedText->empty() && !ReadSaved(*savedText, container, SAVE_FILE_NAME, SAVE_FILE())) {
        container = BuildingDataContainer{};
    }
    // A null in the list reads as an empty handle; such an entry names no building.
    std::erase_if(container.activeBuildings, [](const Record& record) { return !record; });
    // Stored only after the null entries are gone: the loops over activeBuildings in this class
    // dereference each record without testing it.
    buildingDataContainer = std::move(container);
    mw::Log::Debug("BuildingProxy ReadData buildingDataContainer activeBuildings {}",
                   buildingDataContainer->activeBuildings.size());
}

void BuildingProxy::SaveData() {
    // Without loaded records nothing is written, so a save that comes before ReadData cannot
    // replace the stored file with an empty one.
    if (!buildingDataContainer) return;
    const std::string text = mw::ToJson(*buildingDataContainer);
    // A failed write leaves the dirty flag as it was, so the change still counts as unsaved.
    if (!SaveFile(SAVE_FILE(), text)) return;
    dirty = false;
}

void BuildingProxy::SaveDataImmediately() { SaveData(); }

void BuildingProxy::RemoveAllFiles() {
    for (int city = 0; city < kCitySlots; ++city) {
        // An index for which no file name exists is skipped.
        if (const auto fileName = GetSaveFileByCity(SAVE_FILE_NAME, city)) DeleteFile(*fileName);
    }
}

// ---- Registration and set-up ----

void BuildingProxy::AddBuilding(BuildingReferences* building) {
    if (!building) return mw::Log::Error("BuildingProxy AddBuilding trying to add null reference ");
    // A tagged object is left out on purpose, so this return logs nothing, unlike the other
    // rejections.
    if (building->gameObject().CompareTag(kExcludeTag)) return;
    // Uids start at 1; zero and negative values are refused because the uid is the key that ties a
    // scene building to its record.
    if (building->uid <= 0) return mw::Log::Error("BuildingProxy AddBuilding uid invalid {}", building->uid);
    if (std::ranges::any_of(buildingsList, [building](const Building& b) { return b == building; }))
        return mw::Log::Error("BuildingProxy AddBuilding reference already present");
    buildingsList.emplace_back(building);
    if (buildingUid2Reference.contains(building->uid))
        return mw::Log::Error("BuildingProxy AddBuilding reference in hashmap already present {}, name {}",
                              building->uid, building->buildingName());
    // The first building registered under a uid keeps the entry; GetBuildingRefByUid reads this
    // map, while the scene-wide counts and searches walk buildingsList.
    buildingUid2Reference.emplace(building->uid, Building(building));
}

void BuildingProxy::SetupBuildings() {
    // Every building is switched off in a pass of its own before any is switched on. Extension
    // objects can belong to more than one building, so switching off and on in a single pass could
    // hide something already shown.
    for (const Building& building : buildingsList) {
        if (building) building->DisableBuildingAndExtensions();
    }
    // Summed again from zero, so a repeated set-up does not double it. The total covers the
    // residents buildings of the whole scene, owned or not, and is the divisor in
    // CalculatePercentResidentBuildingsBuilt.
    MaxApartmentUpgradesForResidentBuildings = 0;
    for (const Building& building : buildingsList) {
        if (!building || building->GetBuildingOperation() != BuildingOperation::RESIDENTS) continue;
        MaxApartmentUpgradesForResidentBuildings += BalancingUtils::instance().GetMaxApartments(
            BuildingOperation::RESIDENTS, building->volume(), building->GetBuildingFloors());
    }
    if (!buildingDataContainer) return;
    if (buildingDataContainer->activeBuildings.empty())
        mw::Log::Debug("BuildingProxy SetupBuildings no building active so far");
    for (const Record& record : buildingDataContainer->activeBuildings) {
        BuildingReferences* building = GetBuildingRefByUid(record->uid);
        if (!building) {
            mw::Log::Warning("BuildingProxy ({} buildings) missing building reference for building uid {}, in file {}",
                             buildingUid2Reference.size(), record->uid, SAVE_FILE());
            // The record itself stays in the list: it is saved again and still enters the counts
            // and sums that look only at records.
            continue;
        }
        // Operation, floors, volume and district level are taken from the scene each time, so a
        // changed scene overrides what the save file held.
        record->buildingOperation = building->GetBuildingOperation();
        record->buildingFloors = building->GetBuildingFloors();
        record->volume = building->volume();
        record->districtLevel = building->districtLevel;
        building->SetBuildingActive();
        if (record->IsBuilt()) {
            building->RemoveScaffolding();
        } else {
            building->EnableScaffolding();
        }
        for (const ExtensionData& extension : record->extensionsData) {
            // One extension entry can stand for several scene objects with the same short name,
            // and all of them follow its saved state.
            for (mw::GameObject* object : building->GetExtensionRefsByShortName(extension.shortName))
                object->SetActive(extension.active);
        }
    }
}

void BuildingProxy::RemoveActiveBuilding(const Record& bd) {
    if (!buildingDataContainer) return;
    // Shared pointers compare by address, so only this very record is removed, not another one
    // with equal contents.
    std::erase(buildingDataContainer->activeBuildings, bd);
}

// ---- Purchase and construction ----

BuildingProxy::Record BuildingProxy::CreateBuildingData(BuildingReferences& bld) {
    auto record = std::make_shared<BuildingData>();
    // The volume comes from the size of the building and is rounded to a whole number before it is
    // stored as a float.
    record->volume = static_cast<float>(mw::RoundToInt(BuildingReferences::VolumeOf(bld.size)));
    record->buildingFloors = bld.GetBuildingFloors();
    record->districtLevel = bld.districtLevel;
    record->buildingOperation = bld.GetBuildingOperation();
    record->paused = false;
    record->uid = bld.uid;
    // The calculation receives the record itself, so volume, floors, district level and operation
    // are filled in first.
    record->tickLeftToBuild = BalancingUtils::instance().CalculateBuildingTime(*record);
    // Draws a new uid for each extension from the container's counter, so the container must be
    // loaded by now, as ActivateBuilding makes sure.
    record->extensionsData = CreateExtensionDataList(bld);
    return record;
}

std::vector<ExtensionData> BuildingProxy::CreateExtensionDataList(BuildingReferences& bld) {
    using enum ResourceType;
    // A utility extension earns extra rent only on a building that does not use that utility; on
    // one that does, its rent share is left at the default.
    const bool usesElectricity = ResourceTypeUtil::HasBuildingResourceFlag(bld.resourceFlags, ELECTRICITY);
    const bool usesWater = ResourceTypeUtil::HasBuildingResourceFlag(bld.resourceFlags, WATER);
    const bool usesGarbage = ResourceTypeUtil::HasBuildingResourceFlag(bld.resourceFlags, GARBAGE);
    const bool service = BuildingOperationUtil::IsCommonBuilding(bld.GetBuildingOperation());

    std::vector<ExtensionData> list;
    for (const auto& object : bld.extensions) {
        if (!object) continue;
        const std::string shortName(ElementNameUtil::GetShortNameByFullObjectName(object->name()).value_or(""));
        // Objects with the same short name share one entry, bought and shown together. Three
        // objects of which two have the same short name give two entries.
        if (std::ranges::find(list, shortName, &ExtensionData::shortName) != list.end()) continue;
        ExtensionData extension;
        extension.uid = NextUid();
        extension.shortName = shortName;
        const float share = ExtensionShare(shortName);
        if (ElementNameUtil::IsElectricityExtension(shortName)) {
            if (!usesElectricity) extension.addRentPercent = share;
        } else if (ElementNameUtil::IsWaterExtension(shortName)) {
            if (!usesWater) extension.addRentPercent = share;
        } else if (ElementNameUtil::IsGarbageExtension(shortName)) {
            if (!usesGarbage) extension.addRentPercent = share;
        } else if (shortName == ElementNameUtil::HELIPAD_SHORTNAME) {
            // A helipad on a service building lowers costs by a fixed 10 %, where on other
            // buildings it raises the rent by the clamped share.
            if (service) {
                extension.decCostsPercent = 0.1f;
            } else {
                extension.addRentPercent = share;
            }
        } else if (!service) {
            extension.addRentPercent = share;
        }
        const mw::Vec3 at = object->transform().position();
        // Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. When several objects
        // share the entry, the position is that of the first.
        extension.position = {mw::RoundHalfEven(at.x), mw::RoundHalfEven(at.y), mw::RoundHalfEven(at.z)};
        list.push_back(std::move(extension));
    }
    return list;
}

bool BuildingProxy::IsThereAnInactiveBuildingWithExtension(const mw::GameObject* extension) const {
    // Tells whether an extension object still has to wait: it may be attached to several buildings
    // and is held back while one of them is not active.
    return std::ranges::any_of(buildingsList, [extension](const Building& building) {
        return building && !building->BuildingIsActive() && building->HasExtension(extension);
    });
}

void BuildingProxy::ActivateBuilding(int buildingUid) {
    BuildingReferences* building = GetBuildingRefByUid(buildingUid);
    if (!building) return mw::Log::Error("BuildingProxy ActivateBuilding no building {}", buildingUid);
    if (building->BuildingIsActive()) return mw::Log::Error("building state wont change");
    // Must come before the extension loop below. While this building still counted as inactive,
    // the shared-extension test would match the building itself and keep its own extensions
    // hidden.
    building->SetBuildingActive();
    Record record = GetActiveBuildingDataByUid(buildingUid);
    // A record that is already there is kept with its progress and extensions; a new one is made
    // only for a building bought now, and only that case needs a save.
    if (!record && buildingDataContainer) {
        record = CreateBuildingData(*building);
        buildingDataContainer->activeBuildings.push_back(record);
        SetDirty();
    }
    if (!record) return mw::Log::Error("BuildingProxy ActivateBuilding no records loaded");
    if (record->IsBuilt()) {
        building->RemoveScaffolding();
    } else {
        building->EnableScaffolding();
    }
    for (const auto& object : building->extensions) {
        if (!object) {
            mw::Log::Error("null reference space found for building with uid {}", buildingUid);
            continue;
        }
        const auto shortName = ElementNameUtil::GetShortNameByFullObjectName(object->name());
        const bool bought = shortName && record->HasActiveExtension(*shortName);
        // Shown only if the extension was bought and no other building that shares the object is
        // still inactive. Otherwise the object is hidden explicitly.
        object->SetActive(!IsThereAnInactiveBuildingWithExtension(object.Get()) && bought);
    }
    // Sent last, so that listeners find the record, the scaffolding and the extensions in their
    // final state.
    TriggerEvent(EVENT_BUILDING_ACTIVATED, buildingUid);
}

void BuildingProxy::OnTick() {
    ++tickCnt;
    if (!buildingDataContainer) return;
    for (const Record& record : buildingDataContainer->activeBuildings) {
        // Finished records are passed over, so the step from 1 to 0 below happens once per
        // construction and its uid is reported once.
        if (record->tickLeftToBuild <= 0) continue;
        record->tickLeftToBuild -= 1;
        if (record->tickLeftToBuild == 0) {
            // Uids only gather here; whoever handles the completed buildings also has to empty the
            // list, or they would be handled again after the next tick.
            completedBuildingsByTick.push_back(record->uid);
            SetDirty();
        }
        if (tickCnt % kTicksBetweenSaves == 0) SetDirty();
    }
}

void BuildingProxy::CatchUpTicks(int totalTicks) {
    if (!buildingDataContainer) return;
    for (const Record& record : buildingDataContainer->activeBuildings) {
        if (record->tickLeftToBuild <= 0) continue;
        // Takes the missed time off in one step, so the rest can go below zero: 50 left and 80
        // missed gives -30. OnTick skips zero and negative values alike, so such a building does
        // not get into completedBuildingsByTick.
        record->tickLeftToBuild -= totalTicks;
        SetDirty();
        if (record->tickLeftToBuild > 0) continue;
        mw::Log::Debug("BuildingProxy CatchUpTicks has completed building {}, uid {}",
                       mw::EnumName(record->buildingOperation), record->uid);
        // The only scene change made here; a record without a scene building is still counted
        // down.
        if (BuildingReferences* building = GetBuildingRefByUid(record->uid)) building->RemoveScaffolding();
    }
}

void BuildingProxy::CutBuildtimeInHalf(int buildingUid) {
    BuildingData* record = FindRecord(buildingUid);
    if (!record || record->tickLeftToBuild <= 0) return;
    record->tickLeftToBuild /= 2;
    SetDirty();
}

void BuildingProxy::CompleteBuilding(int buildingUid) {
    BuildingData* record = FindRecord(buildingUid);
    if (!record || record->tickLeftToBuild <= 0) return;
    // One tick is left instead of none, so the next OnTick brings it to 0 and reports the
    // completion the usual way. With 0 set here, OnTick would skip the record and never report it.
    record->tickLeftToBuild = 1;
    SetDirty();
}

void BuildingProxy::FinishAllBuildings() {
    if (!buildingDataContainer) return;
    bool changed = false;
    for (const Record& record : buildingDataContainer->activeBuildings) {
        if (record->tickLeftToBuild <= 0) continue;
        // Leaves one tick for the same reason as CompleteBuilding; all these buildings are then
        // reported by the same OnTick.
        record->tickLeftToBuild = 1;
        changed = true;
    }
    if (changed) SetDirty();
}

// ---- Levels and pause ----

BuildingData* BuildingProxy::FindRecord(int uid) const { return GetActiveBuildingDataByUid(uid).get(); }

// The level and pause operations are called only for owned buildings; anything else is a caller's fault.
BuildingData& BuildingProxy::OwnedRecord(int uid) const {
    BuildingData* record = FindRecord(uid);
    if (!record) throw std::out_of_range("BuildingProxy no owned building " + std::to_string(uid));
    return *record;
}

void BuildingProxy::LevelUpRent(int buildingUid) {
    // OwnedRecord throws for an unknown uid before anything is changed, so no event goes out and
    // nothing is marked dirty. The level rises before the event, so a listener that reads the
    // record sees the new one.
    OwnedRecord(buildingUid).IncrementRentLevel();
    TriggerEvent(EVENT_LEVELUP, buildingUid);
    SetDirty();
}

void BuildingProxy::LevelUpApartments(int buildingUid) {
    OwnedRecord(buildingUid).IncrementApartmentsLevel();
    TriggerEvent(EVENT_LEVELUP, buildingUid);
    SetDirty();
}

void BuildingProxy::LevelUpCommonBuildingImprovement(int buildingUid) {
    OwnedRecord(buildingUid).commonBuildingImprovedLevel += 1;
    TriggerEvent(EVENT_LEVELUP, buildingUid);
    SetDirty();
}

void BuildingProxy::PauseBuilding(int uid, bool pause) {
    BuildingData& record = OwnedRecord(uid);
    // A pause or resume through this method takes over from an automatic one, so the automatic
    // mark is cleared even if the building was paused that way before.
    record.autoPaused = false;
    record.paused = pause;
    TriggerEvent(EVENT_PAUSE, uid);
    SetDirty();
}

void BuildingProxy::AutoPauseBuilding(int uid, bool pause) {
    BuildingData& record = OwnedRecord(uid);
    record.paused = pause;
    // Marks the last change of the pause state as automatic, until PauseBuilding clears the mark.
    record.autoPaused = true;
    TriggerEvent(EVENT_PAUSE, uid);
    SetDirty();
}

// ---- Extensions ----

void BuildingProxy::ActivateExtension(int buildingUid, int extensionUid) {
    BuildingData* record = FindRecord(buildingUid);
    BuildingReferences* building = GetBuildingRefByUid(buildingUid);
    if (!building) return mw::Log::Error("BuildingProxy ActivateExtension buildingRef null for {}", buildingUid);
    // A missing record leads to a null extension as well, so the check below covers both, and
    // record can be used without a test further down.
    ExtensionData* extension = record ? record->GetExtensionDataByUid(extensionUid) : nullptr;
    if (!extension) return mw::Log::Error("BuildingProxy ActivateExtension extensionData null for {}", extensionUid);

    bool didActivate = false;
    for (mw::GameObject* object : building->GetExtensionRefsByShortName(extension->shortName)) {
        // Objects shared with an inactive building stay hidden, while the others of the same short
        // name are still shown. ActivateBuilding shows the held-back ones later, when the last
        // such building becomes active.
        if (IsThereAnInactiveBuildingWithExtension(object)) {
            mw::Log::Error("IsThereAnInactiveBuildingWithExtension returned true, building {}, extension {}",
                           building->buildingName(), object->name());
            continue;
        }
        object->SetActive(true);
        didActivate = true;
    }
    // Counts as bought only if at least one object was really shown; with none, the entry is
    // inactive and no purchase event goes out.
    extension->active = didActivate;
    mw::Log::Debug("BuildingProxy ActivateExtension didActivate {}", didActivate ? "True" : "False");
    if (didActivate) {
        record->dirtyFlag = true;
        TriggerEvent(EVENT_EXTENSION_PURCHASE, *extension);
    }
    SetDirty();
}

// The pointers lead into the record's own extension list, so they hold only until that list
// changes or the record goes away.
std::vector<ExtensionData*> BuildingProxy::GetActivateableExtensionsData(int buildingUid) {
    std::vector<ExtensionData*> found;
    BuildingData* record = FindRecord(buildingUid);
    BuildingReferences* building = GetBuildingRefByUid(buildingUid);
    if (!record || !building) return found;
    for (ExtensionData& extension : record->extensionsData) {
        if (extension.active) continue;
        const auto objects = building->GetExtensionRefsByShortName(extension.shortName);
        const bool anyShown = std::ranges::any_of(objects, [](const mw::GameObject* o) { return o->activeSelf(); });
        const bool anyHidden = std::ranges::any_of(objects, [](const mw::GameObject* o) { return !o->activeSelf(); });
        const bool waits = std::ranges::any_of(
            objects, [this](const mw::GameObject* o) { return IsThereAnInactiveBuildingWithExtension(o); });
        // Offered only if no object of the entry is shown, at least one is hidden and none waits
        // for an inactive building. An entry without scene objects has nothing hidden and is left
        // out. This is stricter than ActivateExtension, which also accepts a group where just some
        // objects have to wait.
        if (!anyShown && anyHidden && !waits && std::ranges::find(found, &extension) == found.end())
            found.push_back(&extension);
    }
    return found;
}

bool BuildingProxy::HasActivateableExtensionsData(int buildingUid) {
    return !GetActivateableExtensionsData(buildingUid).empty();
}

std::vector<ExtensionData*> BuildingProxy::GetExtensionsByShortName(std::string_view shortName) {
    std::vector<ExtensionData*> found;
    for (const Record& record : GetActiveBuildingDataList()) {
        // Extensions take effect only on buildings that are finished and running.
        if (!record->IsBuilt() || record->paused) continue;
        for (ExtensionData& extension : record->extensionsData) {
            if (extension.active && extension.shortName == shortName) found.push_back(&extension);
        }
    }
    return found;
}

// ---- Income ----

float BuildingProxy::GetRentPerTick() const {
    if (!buildingDataContainer) return 0;
    float sum = 0;
    for (const Record& record : buildingDataContainer->activeBuildings) {
        if (record->IsCommonBuilding() || record->paused || !record->IsBuilt()) continue;
        sum += record->GetRent();
    }
    // A tick receives one sixtieth of the summed rents: 120 in total gives 2 per tick.
    return sum / 60;
}

float BuildingProxy::GetRentIdle() const {
    if (!buildingDataContainer) return 0;
    float sum = 0;
    for (const Record& record : buildingDataContainer->activeBuildings) {
        // Unlike GetRentPerTick, paused buildings count here too, and the sum is not divided by
        // 60.
        if (record->IsCommonBuilding() || !record->IsBuilt()) continue;
        sum += record->GetRentIdle();
    }
    return sum;
}

// ---- Lookups and counts ----

BuildingReferences* BuildingProxy::GetBuildingRefByUid(int buildingUid) const {
    const auto found = buildingUid2Reference.find(buildingUid);
    // Null for an unknown uid, and possibly for a registered building whose handle no longer
    // resolves, so callers have to test the result.
    return found == buildingUid2Reference.end() ? nullptr : found->second.TryGet();
}

BuildingProxy::Record BuildingProxy::GetActiveBuildingDataByUid(int buildingUid) const {
    if (!buildingDataContainer) return nullptr;
    const auto& list = buildingDataContainer->activeBuildings;
    const auto found = std::ranges::find_if(list, [buildingUid](const Record& r) { return r->uid == buildingUid; });
    return found == list.end() ? nullptr : *found;
}

std::vector<BuildingProxy::Record>& BuildingProxy::GetActiveBuildingDataList() {
    static std::vector<Record> none;
    if (!buildingDataContainer) {
        // Callers get a reference they can modify, so whatever was added to the stand-by list in
        // an earlier call is thrown away.
        none.clear();
        return none;
    }
    return buildingDataContainer->activeBuildings;
}

int BuildingProxy::NextUid() {
    if (!buildingDataContainer) return 0;
    // The counter is part of the container and so is saved with it, which keeps uids from
    // repeating after a reload. It is raised first: a counter at 7 hands out 8. The 0 above means
    // that no uid could be given.
    return ++buildingDataContainer->uidCounter;
}

bool BuildingProxy::HasWaitingBuilding() const { return HasWaitingBuilding(BuildingOperation::UNKNOWN); }

bool BuildingProxy::HasWaitingBuilding(BuildingOperation bo) const {
    if (!buildingDataContainer) return false;
    return std::ranges::any_of(buildingDataContainer->activeBuildings, [bo](const Record& r) {
        // UNKNOWN stands for every operation here, as it does in the two searches for inactive and
        // waiting buildings.
        return !r->IsBuilt() && (bo == BuildingOperation::UNKNOWN || r->buildingOperation == bo);
    });
}

int BuildingProxy::CountBuildingsActivated() const {
    return buildingDataContainer ? static_cast<int>(buildingDataContainer->activeBuildings.size()) : 0;
}

int BuildingProxy::CountBuildings(bool countNonPausedAndBuilt) const {
    // With false, paused buildings and those still under construction count as well.
    if (!countNonPausedAndBuilt) return CountBuildingsActivated();
    if (!buildingDataContainer) return 0;
    return static_cast<int>(std::ranges::count_if(buildingDataContainer->activeBuildings,
                                                  [](const Record& r) { return r->IsBuilt() && !r->paused; }));
}

int BuildingProxy::CountBuiltBuildings() const {
    if (!buildingDataContainer) return 0;
    return static_cast<int>(
        std::ranges::count_if(buildingDataContainer->activeBuildings, [](const Record& r) { return r->IsBuilt(); }));
}

int BuildingProxy::CountActiveBuildingsByOperation(BuildingOperation bo) const {
    // The span covers the parameter itself, which lives until the inner call returns.
    return CountActiveBuildingsByOperation(std::span<const BuildingOperation>(&bo, 1));
}

int BuildingProxy::CountActiveBuildingsByOperation(std::span<const BuildingOperation> operations) const {
    if (!buildingDataContainer) return 0;
    // Counts owned records, finished or not, by exact operation; UNKNOWN is not a wildcard here.
    return static_cast<int>(
        std::ranges::count_if(buildingDataContainer->activeBuildings,
                              [operations](const Record& r) { return Contains(operations, r->buildingOperation); }));
}

int BuildingProxy::CountBuildingsByOperation(BuildingOperation bo) const {
    // Counts the buildings of the scene whether owned or not, in contrast to
    // CountActiveBuildingsByOperation.
    return static_cast<int>(GetBuildingsByOperation(bo).size());
}

std::vector<BuildingReferences*> BuildingProxy::GetBuildingsByOperation(BuildingOperation bo) const {
    return GetBuildingsByOperation(std::span<const BuildingOperation>(&bo, 1));
}

std::vector<BuildingReferences*> BuildingProxy::GetBuildingsByOperation(
    std::span<const BuildingOperation> operations) const {
    std::vector<BuildingReferences*> found;
    for (const Building& building : buildingsList) {
        if (building && Contains(operations, building->GetBuildingOperation())) found.push_back(building.Get());
    }
    return found;
}

std::vector<BuildingReferences*> BuildingProxy::GetInactiveBuildingRefereces(BuildingOperation bo) const {
    std::vector<BuildingReferences*> found;
    for (const Building& building : buildingsList) {
        // Goes by the state of the scene object and not by the records, so it works without a
        // loaded container.
        if (!building || building->BuildingIsActive()) continue;
        if (bo == BuildingOperation::UNKNOWN || building->GetBuildingOperation() == bo) found.push_back(building.Get());
    }
    return found;
}

std::vector<BuildingReferences*> BuildingProxy::GetWaitingBuildingRefereces(BuildingOperation bo) const {
    std::vector<BuildingReferences*> found;
    if (!buildingDataContainer) return found;
    for (const Record& record : buildingDataContainer->activeBuildings) {
        if (record->IsBuilt()) continue;
        if (bo != BuildingOperation::UNKNOWN && record->buildingOperation != bo) continue;
        // A waiting record without a scene building is left out, so the list can be empty even
        // when HasWaitingBuilding says true.
        if (BuildingReferences* building = GetBuildingRefByUid(record->uid)) found.push_back(building);
    }
    return found;
}

BuildingReferences* BuildingProxy::GetClosestBuilding(const std::vector<BuildingReferences*>& list,
                                                      BuildingOperation bo, mw::Vec3 position) {
    BuildingReferences* closest = nullptr;
    float best = 0;
    for (BuildingReferences* building : list) {
        if (!building || building->GetBuildingOperation() != bo) continue;
        const float distance = glm::distance(building->position(), position);
        // The test of closest lets the first match through, since best starts at 0 and no distance
        // lies below that. On equal distances the earlier building wins.
        if (closest && distance >= best) continue;
        closest = building;
        best = distance;
    }
    return closest;
}

int BuildingProxy::GetTotalBuiltBuildingsInDistrict(int districtUid) const {
    if (!buildingDataContainer) return 0;
    int total = 0;
    for (const Record& record : buildingDataContainer->activeBuildings) {
        // The district is read from the scene building, so a record without one belongs to no
        // district and is not counted.
        const BuildingReferences* building = GetBuildingRefByUid(record->uid);
        if (record->IsBuilt() && building && building->districtUid == districtUid) ++total;
    }
    return total;
}

BuildingDistribution BuildingProxy::GetBuildingDistributionForDistrictUids(std::span<const int> districtUids,
                                                                           BuildingOperation bo) const {
    BuildingDistribution distribution{.operation = bo};
    for (const Building& building : buildingsList) {
        if (!building || !InDistricts(*building, districtUids)) continue;
        if (bo != BuildingOperation::UNKNOWN && building->GetBuildingOperation() != bo) continue;
        // Desired counts all matching buildings of the scene, current the active ones. A building
        // is active from its purchase, so one under construction already counts: four buildings
        // with two finished and one in scaffolding give 3 of 4.
        ++distribution.desired;
        if (building->BuildingIsActive()) ++distribution.current;
    }
    return distribution;
}

mw::OrderedMap<BuildingOperation, std::array<int, 2>> BuildingProxy::GetBuildingDistributionForDistrictUids(
    std::span<const int> districtUids) const {
    mw::OrderedMap<BuildingOperation, std::array<int, 2>> distribution;
    for (const Building& building : buildingsList) {
        if (!building || !InDistricts(*building, districtUids)) continue;
        // The first number of an entry is the active buildings of that operation, the second all
        // of them.
        auto& entry = distribution[building->GetBuildingOperation()];
        if (building->BuildingIsActive()) ++entry[0];
        ++entry[1];
    }
    return distribution;
}

// Districts without buildings count as fully built: nothing is missing there.
float BuildingProxy::GetOverallPercentBuilt(std::span<const int> districtUids) const {
    const BuildingDistribution all = GetBuildingDistributionForDistrictUids(districtUids, BuildingOperation::UNKNOWN);
    // Also keeps the division below from dividing by zero.
    if (all.desired == 0) return 1;
    return std::min(1.0f, static_cast<float>(all.current) / static_cast<float>(all.desired));
}

float BuildingProxy::GetOverallSatisfactionForBuildings(int districtLevel, std::span<const int> districtUids) const {
    // Low districts get a bonus that shrinks by 0.2 per level and is gone from level 5 on. At
    // level 2 with 30 % built the result is 0.3 + 0.6 = 0.9; at level 0 the bonus alone reaches
    // the limit of 1.
    return std::min(1.0f,
                    GetOverallPercentBuilt(districtUids) + std::max(0.0f, 1 - static_cast<float>(districtLevel) / 5));
}

std::vector<BuildingOperation> BuildingProxy::GetBuildingOperationWithWorstDistribution(
    std::span<const int> districtUids) const {
    // The order follows from the active and total counts per operation, so an operation with no
    // building in these districts does not appear.
    return LeastBuiltFirst(GetBuildingDistributionForDistrictUids(districtUids));
}

// A scene without residents buildings has none to fill: 0.
float BuildingProxy::CalculatePercentResidentBuildingsBuilt() const {
    // The maximum comes from SetupBuildings, so the share is meaningful only after that has run.
    if (!buildingDataContainer || MaxApartmentUpgradesForResidentBuildings == 0) return 0;
    int levels = 0;
    for (const Record& record : buildingDataContainer->activeBuildings) {
        if (record->IsBuilt() && record->buildingOperation == BuildingOperation::RESIDENTS)
            levels += record->GetApartmentsLevel();
    }
    // Apartment levels of finished residents buildings, set against what the whole scene could
    // reach: 30 of 120 gives 0.25. Residents buildings not yet bought therefore lower the share.
    return static_cast<float>(levels) / static_cast<float>(MaxApartmentUpgradesForResidentBuildings);
}

float BuildingProxy::GetPriceForBuilding(int uid, Currency currency) const {
    BuildingReferences* building = GetBuildingRefByUid(uid);
    // An unknown uid costs 0, so a caller must not take that for a building that is free.
    if (!building) return 0;
    return BalancingUtils::instance().GetPriceForBuilding(*building, currency);
}

float BuildingProxy::GetSellPrice(int uid) const {
    // Based on what the building costs now in soft currency, not on a stored purchase price; the
    // reduction is applied before the amount is made readable.
    return MathUtil::ReadablePrice(GetPriceForBuilding(uid, Currency::SOFT) * SELL_PRICE_MULT);
}

}  // namespace Vornhollow

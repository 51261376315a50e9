/*
 * Mirrors open occurrences and paused buildings as spinning objects, tracked in two maps keyed by
 * building uid. A start-up call clears both maps and fills them again from the models; between
 * such calls, events add or remove single entries. An occurrence outranks a pause: its arrival
 * removes the pause marker, and no pause marker is added while an occurrence marker stands.
 * MakeSymbol creates the objects, and Remove and RemoveAll destroy them and drop their entries.
 */
#include "Vornhollow/Scripts/view/map/BuildingSymbolMediator.h"

#include <exception>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/utils/BlinkGameobjectUtil.h"
#include "Vornhollow/Scripts/view/common/RotatingScript.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BuildingSymbolMediator);

namespace {

// Turns a failed load into a logged error and an empty prefab. MakeSymbol tests for that, so a
// missing asset costs its own symbol and not the whole view.
mw::Prefab LoadSymbol(const char* path) {
    try {
        return mw::Prefab::Load(path);
    } catch (const std::exception& e) {
        mw::Log::Error("BuildingSymbolMediator missing symbol {}: {}", path, e.what());
        return {};
    }
}

}  // namespace

BalancingUtils& BuildingSymbolMediator::bu() { return BalancingUtils::instance(); }
BuildingProxy& BuildingSymbolMediator::bproxy() { return BuildingProxy::instance(); }
CHFProxy& BuildingSymbolMediator::cproxy() { return CHFProxy::instance(); }

void BuildingSymbolMediator::Awake() {
    // Stays connected from Awake to OnDestroy and not just between start and stop, because this
    // event is what delivers the start.
    ScreenProxy::instance().StartListening(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS,
                                           {this, &BuildingSymbolMediator::OnStartUpCall});
    pauseSymbol = LoadSymbol("UI/quest09");
    crimeSymbol = LoadSymbol("UI/frame18");
    healthSymbol = LoadSymbol("UI/quest32");
    fireSymbol = LoadSymbol("UI/element01");
}

// Must name the same event and handler as Awake, since the registration points at this object.
void BuildingSymbolMediator::OnDestroy() {
    ScreenProxy::instance().StopListening(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS,
                                          {this, &BuildingSymbolMediator::OnStartUpCall});
}

// The value 1 starts the view; any other stops it.
void BuildingSymbolMediator::OnStartUpCall(const EventData& ed) { OnStartUpMediator(ed.DataInt() == 1); }

void BuildingSymbolMediator::OnStartUpMediator(bool start) {
    cproxy().Listen(start, CHFProxy::EVENT_OCCURRENCE_ADDED, {this, &BuildingSymbolMediator::OnOccurrenceAdded});
    cproxy().Listen(start, CHFProxy::EVENT_OCCURRENCE_REMOVED, {this, &BuildingSymbolMediator::OnOccurrenceRemoved});
    bproxy().Listen(start, BuildingProxy::EVENT_PAUSE, {this, &BuildingSymbolMediator::OnPause});
    // Runs for a stop and a start alike. On a start it also keeps old entries from making the add
    // methods skip buildings as already marked.
    RemoveAll();
    if (!start) return;
    // Occurrences go first so that AddPauseSymbol finds their markers and passes over those
    // buildings. The other way round, a paused building with an occurrence would get both symbols,
    // as AddOccurrenceSymbol does not look at the pause markers.
    for (const auto& occurrence : cproxy().GetAllOccurrances()) AddOccurrenceSymbol(*occurrence);
    for (const auto& record : bproxy().GetActiveBuildingDataList()) {
        if (record && record->paused) AddPauseSymbol(record->uid);
    }
}

void BuildingSymbolMediator::OnOccurrenceAdded(const EventData& ed) {
    const auto& occurrence = ed.DataRecord<CHFOccurrence>();
    // The pause marker has to be cleared here, because AddOccurrenceSymbol does not do it.
    Remove(pauseMarkers, occurrence->buildingUid, true);
    AddOccurrenceSymbol(*occurrence);
}

void BuildingSymbolMediator::OnOccurrenceRemoved(const EventData& ed) {
    Remove(occurranceMarkers, ed.DataRecord<CHFOccurrence>()->buildingUid, true);
}

// One event reports both pausing and resuming, so the building's record decides between adding and
// removing. A uid without an active record is ignored.
void BuildingSymbolMediator::OnPause(const EventData& ed) {
    const int uid = ed.DataInt();
    const auto record = bproxy().GetActiveBuildingDataByUid(uid);
    if (!record) return;
    if (!record->paused) return Remove(pauseMarkers, uid, true);
    AddPauseSymbol(uid);
}

// Keeps one sign per building: while one stands, a further occurrence at the same building adds
// nothing. A building without a reference or a type without a sign also ends without an entry.
void BuildingSymbolMediator::AddOccurrenceSymbol(const CHFOccurrence& occurrence) {
    if (occurranceMarkers.contains(occurrence.buildingUid)) return;
    if (!bproxy().GetBuildingRefByUid(occurrence.buildingUid)) return;
    const CHFType type = cproxy().GetTypeByOccurranceUid(occurrence.uid);
    const mw::Prefab* symbol = nullptr;
    switch (type) {
        case CHFType::CRIME: symbol = &crimeSymbol; break;
        case CHFType::HEALTH: symbol = &healthSymbol; break;
        case CHFType::FIREEMERGENCY: symbol = &fireSymbol; break;
        default: return mw::Log::Error("BuildingSymbolMediator Unknown CHFType {}", mw::EnumName(type));
    }
    // A null result is not stored, so a later event can try again for this building.
    if (auto* made = MakeSymbol(*symbol, occurrence.buildingUid))
        occurranceMarkers.insert({occurrence.buildingUid, mw::Ref<mw::GameObject>(made)});
}

void BuildingSymbolMediator::AddPauseSymbol(int buildingUid) {
    if (pauseMarkers.contains(buildingUid) || occurranceMarkers.contains(buildingUid)) return;
    if (auto* made = MakeSymbol(pauseSymbol, buildingUid))
        pauseMarkers.insert({buildingUid, mw::Ref<mw::GameObject>(made)});
}

// Builds the symbol as a child of this object and returns it unrecorded; the caller puts it in the
// right map.
mw::GameObject* BuildingSymbolMediator::MakeSymbol(const mw::Prefab& symbol, int buildingUid) {
    BuildingReferences* building = bproxy().GetBuildingRefByUid(buildingUid);
    if (!building) return nullptr;
    if (!symbol) {
        mw::Log::Error("BuildingSymbolMediator no symbol template for building {}", buildingUid);
        return nullptr;
    }
    mw::GameObject& made = symbol.Instantiate(&gameObject());
    made.transform().SetLocalScale(mw::Vec3(kScale));
    const mw::Vec3 at = building->position();
    // Takes x and z from the building's position but the height from its size: with size.y at 12
    // the symbol sits at 12 + 4 = 16.
    made.transform().SetPosition({at.x, building->size.y + kAboveRoof, at.z});
    auto& rotating = made.AddComponent<RotatingScript>();
    rotating.yRotation = 1;
    rotating.SpeedRotation = 2;
    return &made;
}

// Does nothing for a uid without an entry, so callers need not check first. An object that is
// already gone still has its entry erased.
void BuildingSymbolMediator::Remove(mw::OrderedMap<int, mw::Ref<mw::GameObject>>& markers, int buildingUid,
                                    bool blink) {
    const auto found = markers.find(buildingUid);
    if (found == markers.end()) return;
    if (auto* symbol = found->second.TryGet()) {
        if (blink)
            BlinkGameobjectUtil::BlinkAndDestroy(*symbol);
        else
            mw::GameObject::Destroy(*symbol);
    }
    // The entry goes at once, even while the old object is still blinking, so a new symbol for the
    // building can be added without waiting.
    markers.erase(buildingUid);
}

// Destroys without blinking, then empties both maps so that no entry outlives its object.
void BuildingSymbolMediator::RemoveAll() {
    for (auto& [uid, symbol] : pauseMarkers)
        if (auto* alive = symbol.TryGet()) mw::GameObject::Destroy(*alive);
    for (auto& [uid, symbol] : occurranceMarkers)
        if (auto* alive = symbol.TryGet()) mw::GameObject::Destroy(*alive);
    pauseMarkers.clear();
    occurranceMarkers.clear();
}

}  // namespace Vornhollow

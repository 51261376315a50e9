/*
 * Turns the problem value of the enabled services into incidents on residential buildings and
 * keeps them in one container, saved per city. A load fills the container,
 * SetActiveBuildingsForOccurrancies hands in the buildings and the built share, and OnTick then
 * counts down, opens and ends incidents service by service. Without a container the queries answer
 * with null, zero, empty or UNKNOWN, and ticks do nothing. A new incident or car raises an event
 * and sets the dirty flag, which a successful save clears.
 */
#include "Vornhollow/Scripts/model/CHFProxy.h"

#include <algorithm>
#include <cmath>

#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"

namespace Vornhollow {
namespace {

// Floor for an incident's length, in ticks. The length is the value times 300, so this floor
// decides up to a value of 2: a value of 1 gives 600, not 300, while 2.5 gives 750.
constexpr int kMinIncidentTicks = 600;
constexpr int kMaxIncidentsPerService = 10;

}  // namespace

CHFProxy& CHFProxy::instance() {
    static CHFProxy proxy;
    return proxy;
}

std::string CHFProxy::SAVE_FILE() const { return GetSaveFileByCity(SAVE_FILE_NAME, cityIndex).value_or(""); }

void CHFProxy::ReadData(int ci) {
    cityIndex = ci;
    ReadData(ci, ReadFile(SAVE_FILE()));
}

void CHFProxy::ReadData(int ci, const std::optional<std::string>& savedText) {
    cityIndex = ci;
    Reset();
    CHFDataContainer saved;
    // A text that cannot be read is dropped whole, so a half-filled container does not get in. A
    // missing or empty text skips the read and ends with the same empty container.
    if (savedText && !savedText->empty() && !ReadSaved(*savedText, saved, SAVE_FILE_NAME, SAVE_FILE())) {
        saved = CHFDataContainer{};
    }
    // A record list holds real incidents only: a null entry in a hand-edited file would break every reader.
    for (CHFData& data : saved.data) std::erase(data.occurrencies, nullptr);
    container = std::move(saved);
}

void CHFProxy::Reset() { activeBuildings.clear(); }

void CHFProxy::SaveData() {
    if (!container) return;
    if (!SaveFile(SAVE_FILE(), mw::ToJson(*container))) return;
    dirty = false;
}

void CHFProxy::SaveDataImmediately() { SaveData(); }

CHFData* CHFProxy::GetCHFDataByType(CHFType type) {
    return const_cast<CHFData*>(static_cast<const CHFProxy&>(*this).GetCHFDataByType(type));
}

const CHFData* CHFProxy::GetCHFDataByType(CHFType type) const {
    if (!container) return nullptr;
    // The result points into the container's vector. It holds only until EnableCHF adds another
    // service, which may move the records.
    const auto found = std::ranges::find(container->data, type, &CHFData::type);
    return found == container->data.end() ? nullptr : &*found;
}

float CHFProxy::GetCHFValue(CHFType type) const {
    const CHFData* data = GetCHFDataByType(type);
    return data ? data->currentValue : 0;
}

std::vector<CHFType> CHFProxy::GetExistingCHFTypes() const {
    std::vector<CHFType> types;
    if (container) {
        for (const CHFData& data : container->data) types.push_back(data.type);
    }
    return types;
}

CHFData& CHFProxy::EnableCHF(CHFType type) {
    if (!container) container.emplace();
    CHFData* data = GetCHFDataByType(type);
    if (!data) {
        container->data.push_back(CHFData{.type = type});
        data = &container->data.back();
        TriggerEvent(EVENT_ENABLE_CHF, data);
    }
    SetDirty();
    return *data;
}

std::vector<std::shared_ptr<CHFOccurrence>> CHFProxy::GetAllOccurrances() const {
    std::vector<std::shared_ptr<CHFOccurrence>> all;
    for (CHFType type : CHFTypeUtil::ALL_TYPES) {
        if (const CHFData* data = GetCHFDataByType(type))
            all.insert(all.end(), data->occurrencies.begin(), data->occurrencies.end());
    }
    return all;
}

int CHFProxy::GetTotalOccurencies() const {
    if (!container) return 0;
    return static_cast<int>(std::ranges::count_if(container->data, &CHFData::HasOccurrencies));
}

bool CHFProxy::HasOccurrences() const { return GetTotalOccurencies() > 0; }

bool CHFProxy::HasOccurrences(int buildingUid) const { return GetOccurrence(buildingUid) != nullptr; }

std::shared_ptr<CHFOccurrence> CHFProxy::GetOccurrence(int buildingUid) const {
    if (!container) return nullptr;
    for (const CHFData& data : container->data) {
        const auto found = std::ranges::find(data.occurrencies, buildingUid, &CHFOccurrence::buildingUid);
        if (found != data.occurrencies.end()) return *found;
    }
    return nullptr;
}

CHFType CHFProxy::GetTypeByOccurranceUid(int uid) const {
    if (!container) return CHFType::UNKNOWN;
    for (const CHFData& data : container->data) {
        if (std::ranges::find(data.occurrencies, uid, &CHFOccurrence::uid) != data.occurrencies.end()) return data.type;
    }
    return CHFType::UNKNOWN;
}

void CHFProxy::EndOccuarance(int buildingUid) {
    const auto occurrence = GetOccurrence(buildingUid);
    if (!occurrence || occurrence->ticksLeft <= 1) return;
    occurrence->ticksLeft = 0;
    SetDirty();
}

bool CHFProxy::AddCar(CHFType type) {
    CHFData* data = GetCHFDataByType(type);
    if (!data) {
        mw::Log::Error("CHFProxy AddCar for a service that is not enabled");
        return false;
    }
    if (data->totalCars >= kMaxCars) {
        mw::Log::Error("CHFProxy cant add more cars, limit reached");
        return false;
    }
    ++data->totalCars;
    TriggerEvent(EVENT_CAR_ADDED);
    SetDirty();
    return true;
}

void CHFProxy::SetActiveBuildingsForOccurrancies(std::vector<std::shared_ptr<BuildingData>> list,
                                                 float percentResidentsBuildingBuilt) {
    activeBuildings = std::move(list);
    percentResidentBuildingsBuilt = percentResidentsBuildingBuilt;
}

void CHFProxy::OnTick() {
    if (!container) return;
    for (CHFData& data : container->data) TickService(data);
}

void CHFProxy::TickService(CHFData& data) {
    --data.ticksUntilNextOccurance;
    // The countdown fires at -1, not at 0. While the value is at or below the minimum it keeps
    // falling, so once it has run out the first tick with a higher value fires.
    if (data.ticksUntilNextOccurance < 0 && data.currentValue > MIN_CHF_VALUE_FOR_OCCURRENCE) {
        const auto r = static_cast<float>(RandomUtils::Range(30, 90));
        // A higher value and a larger built share shorten the wait. With half built, a value of 1
        // and a draw of 60 it is 30 + 180 + 60 = 270 ticks; a value of 2 makes it 90.
        data.ticksUntilNextOccurance =
            static_cast<int>((1 - percentResidentBuildingsBuilt) * 60 + (2 - data.currentValue) * 180 + r);
        SetDirty();
        // The wait has already restarted, so a service at its cap tries again only after a full
        // new wait.
        if (static_cast<int>(data.occurrencies.size()) < IncidentCap(data.currentValue)) OpenIncident(data);
    }
    EndDueIncident(data);
}

int CHFProxy::IncidentCap(float value) const {
    if (value < MIN_CHF_VALUE_FOR_OCCURRENCE) return 0;
    // Half built with a value of 0.5 scales to 12 and is cut to 10; a quarter built gives 6. A
    // result of 0 is raised to 1, so a value above the minimum leaves room for one incident.
    const auto scaled = static_cast<int>(std::floor(percentResidentBuildingsBuilt * value * 50));
    return std::max(1, std::min(kMaxIncidentsPerService, scaled));
}

void CHFProxy::OpenIncident(CHFData& data) {
    std::vector<int> candidates;
    for (const auto& building : activeBuildings) {
        if (!building || building->buildingOperation != BuildingOperation::RESIDENTS) continue;
        // The incident check covers all services, so a building with a fire is not given a crime
        // as well.
        if (!building->IsBuilt() || building->paused || HasOccurrences(building->uid)) continue;
        candidates.push_back(building->uid);
    }
    const auto buildingUid = RandomUtils::GetRandElement(candidates);
    if (!buildingUid || !container) return;
    auto occurrence = std::make_shared<CHFOccurrence>(CHFOccurrence{
        .uid = ++container->uidCounter,
        .ticksLeft = std::max(kMinIncidentTicks, static_cast<int>(data.currentValue * 300)),
        .buildingUid = *buildingUid,
        .textId = RandomUtils::Range(0, kTextIds),
    });
    SetDirty();
    data.occurrencies.push_back(occurrence);
    TriggerEvent(EVENT_OCCURRENCE_ADDED, std::move(occurrence));
}

// Counts down from the front and stops at the first incident that falls below 0: one at 1 survives
// this tick, one at 0 ends. Those behind it are not counted down on that tick, so two due
// incidents leave on successive ticks.
void CHFProxy::EndDueIncident(CHFData& data) {
    for (auto it = data.occurrencies.begin(); it != data.occurrencies.end(); ++it) {
        if (--(*it)->ticksLeft >= 0) continue;
        auto ended = *it;
        data.occurrencies.erase(it);
        TriggerEvent(EVENT_OCCURRENCE_REMOVED, std::move(ended));
        SetDirty();
        return;
    }
}

}  // namespace Vornhollow

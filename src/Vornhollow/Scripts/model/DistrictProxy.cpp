/*
 * Pairs the district components of the scene with one saved record each, matched by uid, and
 * answers lock, level, price and building questions from the two. ReadData has to come first,
 * since it clears the registered districts along with the old records; then SetDistricts registers
 * the components and SetupDistricts creates the records that are absent and applies the lock state
 * to the scene. Later changes go through UnlockDistrict and SetDistrictPriceMult, which mark the
 * model dirty for SaveData. Neighbour questions depend on a district's position among the
 * components still alive, and districts whose game objects share a name form one group.
 */
#include "Vornhollow/Scripts/model/DistrictProxy.h"

#include <algorithm>
#include <stdexcept>

#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {
namespace {

// RemoveAllFiles tries city indices 0 to 9, so a city added beyond that range needs a larger value
// here to have its file deleted.
constexpr int kCitySlots = 10;
// A district of an early city file was renumbered; its saves follow.
constexpr int kOldDistrictUid = 1008350779;
constexpr int kNewDistrictUid = 1977745135;
// Share of the buildings counted so far that becomes a district's maxBuildingsToUnlock. The
// product is cut to an integer: 25 buildings give 20, and 12 give 9.
constexpr float kUnlockShare = 0.8f;

}  // namespace

DistrictProxy& DistrictProxy::instance() {
    static DistrictProxy proxy;
    return proxy;
}

std::string DistrictProxy::SAVE_FILE() const { return GetSaveFileByCity(SAVE_FILE_NAME, cityIndex).value_or(""); }

// The city index is stored before SAVE_FILE runs, because the file name is derived from it.
void DistrictProxy::ReadData(int ci) {
    cityIndex = ci;
    ReadData(ci, ReadFile(SAVE_FILE()));
}

// Afterwards the container is set even if there was nothing to read, which is how the other
// methods tell a loaded city without records from one not loaded. The registered districts are
// gone, so SetDistricts has to follow.
void DistrictProxy::ReadData(int ci, const std::optional<std::string>& savedText) {
    cityIndex = ci;
    Reset();
    DistrictDataContainer saved;
    // Missing or empty text skips the parse and leaves no records. A failed parse discards
    // whatever it had already put into the container, so a half-read city is not kept.
    if (savedText && !savedText->empty() && !ReadSaved(*savedText, saved, SAVE_FILE_NAME, SAVE_FILE())) {
        saved = DistrictDataContainer{};
    }
    // Done before SetupDistricts looks records up by uid; otherwise it would find none for the new
    // uid and add a fresh one beside the old progress.
    for (DistrictData& data : saved.districts) {
        if (data.uid == kOldDistrictUid) data.uid = kNewDistrictUid;
    }
    container = std::move(saved);
}

void DistrictProxy::Reset() {
    districts.reset();
    container.reset();
}

// Without a container nothing is written, so an existing file is not replaced by an empty one. The
// dirty flag is cleared after a successful write, which leaves a failed save still pending.
void DistrictProxy::SaveData() {
    if (!container) return;
    const std::string text = mw::ToJson(*container);
    if (!SaveFile(SAVE_FILE(), text)) return;
    dirty = false;
}

void DistrictProxy::SaveDataImmediately() { SaveData(); }

void DistrictProxy::RemoveAllFiles() {
    for (int city = 0; city < kCitySlots; ++city) {
        if (const auto fileName = GetSaveFileByCity(SAVE_FILE_NAME, city)) DeleteFile(*fileName);
    }
}

// Drops references whose component is gone. The list is rebuilt on each call, so an index belongs
// to the districts alive at that moment: once one is destroyed, those after it move up by one.
std::vector<District*> DistrictProxy::Live() const {
    std::vector<District*> list;
    if (!districts) return list;
    for (const auto& district : *districts) {
        if (district) list.push_back(district.Get());
    }
    return list;
}

// Gives the position in Live, not in the registered list, or -1 for an unknown uid.
int DistrictProxy::IndexOf(int districtUid) const {
    const auto list = Live();
    const auto found = std::ranges::find(list, districtUid, &District::uid);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// An index outside the list gives an empty group, which lets callers pass -1 or one past the end
// without a check of their own.
std::vector<District*> DistrictProxy::GroupAt(int index) const {
    const auto list = Live();
    std::vector<District*> group;
    if (index < 0 || index >= static_cast<int>(list.size())) return group;
    const std::string& name = list[static_cast<std::size_t>(index)]->gameObject().name();
    for (District* district : list) {
        if (district->gameObject().name() == name) group.push_back(district);
    }
    return group;
}

// The cast is there to call GetData from a const method; the record is handed out as const again.
const DistrictData* DistrictProxy::Data(int uid) const {
    return container ? const_cast<DistrictDataContainer&>(*container).GetData(uid) : nullptr;
}

// May run again on the same city: existing records are kept and no duplicates are added. New
// records are appended in registration order, so in a fresh city the first two records belong to
// the two lowest districts.
void DistrictProxy::SetupDistricts() {
    if (!districts) return mw::Log::Error("DistrictProxy districts not set");
    if (!container) return mw::Log::Error("DistrictProxy cant read districts, call ReadData first");
    for (District* district : Live()) {
        if (container->GetData(district->uid)) continue;
        container->districts.push_back(DistrictData{.uid = district->uid, .districtLevel = district->districtLevel});
    }
    // Every authored city has at least two districts; a smaller one has nothing to open.
    if (container->districts.size() < 2) return mw::Log::Error("DistrictProxy SetupDistricts needs two districts");
    const int first = container->districts[0].uid;
    const int second = container->districts[1].uid;
    // Repeated on every setup. For a first district that is already open this raises no event, but
    // it still marks the model dirty.
    UnlockDistrict(first, false);
    // In city 0 the second district waits for the full building count of the first instead of the
    // 80 percent share: with 10 buildings the value is 10, not 8. It has to follow UnlockDistrict,
    // which may write the share into the same field.
    if (cityIndex == 0) {
        if (District* firstDistrict = GetDistrictByUid(first))
            container->GetData(second)->maxBuildingsToUnlock = firstDistrict->GetTotalBuildings();
    }
    // The district's own object is shown while the district is locked and hidden once it is open;
    // its elements are switched the opposite way.
    for (District* district : Live()) {
        if (CanBuildInDistrict(district->uid)) {
            district->gameObject().SetActive(false);
            district->EnableRestElements();
        } else {
            district->gameObject().SetActive(true);
            district->DisableAllElements();
        }
    }
}

// Opens a district and makes the group after it available, with thresholds summed over the
// districts up to and including this one. Say the two districts so far have 10 and 20 buildings,
// of which 10 and 4 are activated: the next one gets a start of 14 and a maximum of 24. All
// lookups are checked before anything changes.
void DistrictProxy::UnlockDistrict(int uid, bool animate) {
    District* district = GetDistrictByUid(uid);
    DistrictData* data = container ? container->GetData(uid) : nullptr;
    if (!container || !district || !data)
        return mw::Log::Error("DistrictProxy UnlockDistrict unknown district {}", uid);
    district->EnableRestElements();
    district->gameObject().SetActive(false);
    // Remembered before the flag is cleared, so that the event at the end marks a real opening and
    // not a repeated call.
    const bool wasLocked = data->isLocked;
    data->isLocked = false;
    data->isAvailable = true;
    SetDirty();

    const auto list = Live();
    const int index = IndexOf(uid);
    int total = 0;
    int bought = 0;
    for (int i = 0; i <= index; ++i) {
        total += list[static_cast<std::size_t>(i)]->GetTotalBuildings();
        bought += list[static_cast<std::size_t>(i)]->GetTotalBuildingsActivated();
    }
    // Thresholds are written once, when a district first becomes available, so opening the same
    // district again at the next load does not move them. The sums grow with each member of the
    // group: if the first of two has 30 buildings on top of an earlier 30, the second gets a
    // maximum of 48.
    for (District* next : GetNextDistricts(uid)) {
        DistrictData* nextData = container->GetData(next->uid);
        if (nextData && !nextData->isAvailable) {
            nextData->isAvailable = true;
            nextData->startBuildingsToUnlock = bought;
            nextData->maxBuildingsToUnlock = static_cast<int>(static_cast<float>(total) * kUnlockShare);
        }
        total += next->GetTotalBuildings();
        bought += next->GetTotalBuildingsActivated();
    }
    if (animate) district->AnimateUnlocking();
    // Raised last, so that listeners find the new lock state and thresholds in place.
    if (wasLocked) TriggerEvent(EVENT_UNLOCK_DISTRICT);
}

void DistrictProxy::SetDistrictPriceMult(int districtUid, float hcPriceMultiplier) {
    DistrictData* data = GetData(districtUid);
    if (!data) return;
    mw::Log::Debug("DistrictProxy SetDistrictPriceMult {}", hcPriceMultiplier);
    data->priceMultiplier = hcPriceMultiplier;
    SetDirty();
}

// The queries below that loop over Live call this for the districts they meet, so they throw too
// if a live district has no record yet. SetupDistricts has to run before them.
bool DistrictProxy::CanBuildInDistrict(int districtUid) const {
    if (!container) throw std::logic_error("DistrictProxy wont work, run ReadData and SetupDistrictFirst.");
    const DistrictData* data = Data(districtUid);
    if (!data) throw std::invalid_argument("Invalid districtUid passed " + std::to_string(districtUid));
    return data->IsOpen();
}

// Takes the highest level among the open records and needs no registered districts. With levels 1
// and 2 open and 3 locked the result is 2; 0 stands for no usable level and is logged.
int DistrictProxy::DistrictLevel() const {
    if (!container) {
        mw::Log::Error("DistrictProxy cant read districts, call ReadData first");
        return 0;
    }
    if (container->districts.empty()) {
        mw::Log::Error("DistrictProxy cant read districts, call SetDistricts first");
        return 0;
    }
    int level = 0;
    for (const DistrictData& data : container->districts) {
        if (data.IsOpen()) level = std::max(level, data.districtLevel);
    }
    if (level == 0) mw::Log::Error("DistrictProxy wont return valid district level");
    return level;
}

DistrictData* DistrictProxy::GetData(int uid) { return container ? container->GetData(uid) : nullptr; }

// Creates an empty container if there is none, so that there is a list to refer to. The reference
// ends with the next Reset or ReadData.
std::vector<DistrictData>& DistrictProxy::GetDistrictDataList() {
    if (!container) container.emplace();
    return container->districts;
}

District* DistrictProxy::GetDistrictByUid(int districtUid) const {
    const int index = IndexOf(districtUid);
    return index < 0 ? nullptr : Live()[static_cast<std::size_t>(index)];
}

std::vector<District*> DistrictProxy::GetDistrictsByLevel(int level) const {
    std::vector<District*> list = Live();
    std::erase_if(list, [level](const District* d) { return d->districtLevel != level; });
    return list;
}

// Follows the order of the records and leaves out those whose district is not alive in the scene;
// GetUnlockedDistrictsUids keeps their uids.
std::vector<District*> DistrictProxy::GetUnlockedDistricts() const {
    std::vector<District*> list;
    if (!container) return list;
    for (const DistrictData& data : container->districts) {
        if (!data.IsOpen()) continue;
        if (District* district = GetDistrictByUid(data.uid)) list.push_back(district);
    }
    return list;
}

std::vector<int> DistrictProxy::GetUnlockedDistrictsUids() const {
    std::vector<int> uids;
    if (!container) return uids;
    for (const DistrictData& data : container->districts) {
        if (data.IsOpen()) uids.push_back(data.uid);
    }
    return uids;
}

// The two errors do not end the call: without districts the loop has nothing to visit, and without
// a container no record is found, so the list comes back empty.
std::vector<District*> DistrictProxy::GetAvailableLockedDistricts() const {
    if (!districts)
        mw::Log::Error("DistrictProxy GetAvailableLockedDistricts districts not set, call SetDistricts first");
    if (!container) mw::Log::Error("DistrictProxy GetAvailableLockedDistricts container not set, call ReadData first");
    std::vector<District*> list;
    for (District* district : Live()) {
        const DistrictData* data = Data(district->uid);
        if (data && data->isLocked && data->isAvailable) list.push_back(district);
    }
    return list;
}

// Everything before the district, itself excluded: position 3 gives positions 0, 1 and 2.
std::vector<District*> DistrictProxy::GetAllPreviousDistricts(int districtUid) const {
    const auto list = Live();
    const int index = IndexOf(districtUid);
    if (index < 0) return {};
    return {list.begin(), list.begin() + index};
}

// The unknown uid is turned away here because its index of -1 plus one would name the first group.
std::vector<District*> DistrictProxy::GetNextDistricts(int districtUid) const {
    const int index = IndexOf(districtUid);
    if (index < 0) return {};
    return GroupAt(index + 1);
}

std::vector<District*> DistrictProxy::GetPreviousDistricts(int districtUid) const {
    const int index = IndexOf(districtUid);
    if (index <= 0) return {};
    return GroupAt(index - 1);
}

// An unknown uid gives -1, which GroupAt answers with an empty list.
std::vector<District*> DistrictProxy::GetCurrentDistricts(int districtUid) const {
    return GroupAt(IndexOf(districtUid));
}

// Matches by the identity of the game object. A building that no live district lists counts as
// locked.
bool DistrictProxy::IsInUnlockedDistrict(const BuildingReferences& building) const {
    for (District* district : Live()) {
        const auto& list = district->buildings;
        if (std::ranges::any_of(list, [&](const auto& o) { return o == &building.gameObject(); }))
            return CanBuildInDistrict(district->uid);
    }
    return false;
}

bool DistrictProxy::IsInUnlockedDistrict(const StreetElement& element) const {
    for (District* district : Live()) {
        const auto& list = district->streetElements;
        if (std::ranges::any_of(list, [&](const auto& o) { return o == &element.gameObject(); }))
            return CanBuildInDistrict(district->uid);
    }
    return false;
}

// Keeps the order of the input and drops null entries.
std::vector<BuildingReferences*> DistrictProxy::FilterForUnlockedDistricts(
    const std::vector<BuildingReferences*>& list) const {
    std::vector<BuildingReferences*> open;
    for (BuildingReferences* building : list) {
        if (building && IsInUnlockedDistrict(*building)) open.push_back(building);
    }
    return open;
}

std::vector<StreetElement*> DistrictProxy::FilterForUnlockedDistricts(const std::vector<StreetElement*>& list) const {
    std::vector<StreetElement*> open;
    for (StreetElement* element : list) {
        if (element && IsInUnlockedDistrict(*element)) open.push_back(element);
    }
    return open;
}

// The lock check comes first, so a closed district is not asked what it could build.
bool DistrictProxy::CanBuild(BuildingOperation operation) const {
    return std::ranges::any_of(Live(),
                               [&](const District* d) { return CanBuildInDistrict(d->uid) && d->CanBuild(operation); });
}

bool DistrictProxy::CanBuild(MapElementType type) const {
    return std::ranges::any_of(Live(),
                               [&](const District* d) { return CanBuildInDistrict(d->uid) && d->CanBuild(type); });
}

bool DistrictProxy::DistrictBuildingsAllActive(int districtUid) const {
    const District* district = GetDistrictByUid(districtUid);
    return district && district->AllBuildingsActive();
}

// The level stored on the building has to agree with the district's as well as the membership, so
// a building listed by a district of another level gives null.
District* DistrictProxy::GetDistrictForBuilding(const BuildingReferences& building) const {
    for (District* district : Live()) {
        if (district->districtLevel == building.districtLevel &&
            district->HasBuildingOrStreetElement(&building.gameObject()))
            return district;
    }
    return nullptr;
}

// The result is the zero-based position in Live, not the districtLevel field. An unknown object is
// logged and gives 0, the same number as the first district.
int DistrictProxy::GetDistrictLevelForBuilding(const mw::GameObject& object) const {
    const auto list = Live();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (std::ranges::any_of(list[i]->buildings, [&](const auto& o) { return o == &object; }))
            return static_cast<int>(i);
    }
    mw::Log::Error("unknown district for building {}", object.name());
    return 0;
}

// Counts open districts alone; a building counts here whether activated or not.
int DistrictProxy::GetTotalBuildingsInDistricts() const {
    int total = 0;
    for (District* district : Live()) {
        if (CanBuildInDistrict(district->uid)) total += district->GetTotalBuildings();
    }
    return total;
}

int DistrictProxy::GetTotalActivatedBuildingsInDistricts() const {
    int total = 0;
    for (District* district : Live()) {
        if (CanBuildInDistrict(district->uid)) total += district->GetTotalBuildingsActivated();
    }
    return total;
}

// Without a record the factor is 1, which leaves a price unchanged.
float DistrictProxy::GetDistrictHcPriceMult(int districtUid) const {
    const DistrictData* data = Data(districtUid);
    return data ? data->priceMultiplier : 1;
}

CurrencyData DistrictProxy::GetUnlockDistrictPrice(int) {
    return CurrencyData::HC(BalanceGlobals::INSTANT_DISTRICT_UNLOCK_PRICE);
}

// Ten per city index with a floor of 10: cities 0 and 1 both cost 10, city 3 costs 30.
CurrencyData DistrictProxy::GetUnlockCityPrice(int pCityIndex) {
    return CurrencyData::HC(std::max(10, pCityIndex * 10));
}

// The hard amount is flat, while the soft amount grows with the level: a level 3 district gives
// three times the multiplier. An unknown uid gives an empty map.
mw::OrderedMap<Currency, float> DistrictProxy::GetRewardForUnlock(int districtUid) const {
    mw::OrderedMap<Currency, float> reward;
    const District* district = GetDistrictByUid(districtUid);
    if (!district) return reward;
    reward[Currency::HARD] = static_cast<float>(BalanceGlobals::UNLOCK_DISTRICT_REWARD_HC);
    reward[Currency::SOFT] = static_cast<float>(district->districtLevel) *
                             static_cast<float>(BalanceGlobals::UNLOCK_DISTRICT_REWARD_SC_MULT);
    return reward;
}

}  // namespace Vornhollow

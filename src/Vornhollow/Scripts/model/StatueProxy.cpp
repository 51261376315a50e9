/*
 * Keeps the unlocked statues of one city and matches them with the statues registered from the
 * scene. ReadData must run before AddStatue, because loading clears the registrations. An unlock
 * adds to the saved list, announces the animation and marks the data dirty for a later save.
 */
#include "Vornhollow/Scripts/model/StatueProxy.h"

#include <algorithm>

#include "Vornhollow/Scripts/view/common/map/StatuePresentation.h"
#include "engine/core/Records.h"

namespace Vornhollow {

StatueProxy& StatueProxy::instance() {
    static StatueProxy proxy;
    return proxy;
}

void StatueProxy::ReadData(int city) {
    const auto fileName = GetSaveFileByCity(SAVE_FILE, city);
    ReadData(city, fileName ? ReadFile(*fileName) : std::nullopt);
}

void StatueProxy::ReadData(int city, const std::optional<std::string>& savedText) {
    Reset();
    cityIndex = city;
    StatueData data;
    // Missing or empty text leaves the default data. A failed read is replaced by fresh data, so
    // nothing half-read remains.
    if (savedText && !savedText->empty() &&
        !ReadSaved(*savedText, data, SAVE_FILE, GetSaveFileByCity(SAVE_FILE, city).value_or(""))) {
        data = StatueData{};
    }
    statueData = std::move(data);
}

void StatueProxy::SaveData() {
    // After a Reset nothing is written, so the city's file keeps its contents.
    if (!statueData) return;
    const auto fileName = GetSaveFileByCity(SAVE_FILE, cityIndex);
    if (!fileName) return;
    if (SaveFile(*fileName, mw::ToJson(*statueData))) dirty = false;
}

void StatueProxy::SaveDataImmediately() { SaveData(); }

void StatueProxy::Reset() {
    statueData.reset();
    RemoveAllStatues();
}

void StatueProxy::AddStatue(int index, StatuePresentation& presentation) {
    statueIndexToDistrict[index] = presentation.districtUid;
    statueIndexToPresentation[index] = mw::Ref<StatuePresentation>(&presentation);
}

void StatueProxy::RemoveAllStatues() {
    statueIndexToDistrict.clear();
    statueIndexToPresentation.clear();
}

bool StatueProxy::IsStatueUnlocked(int index) const {
    return statueData &&
           std::ranges::find(statueData->unlockedStatueIndexes, index) != statueData->unlockedStatueIndexes.end();
}

std::optional<int> StatueProxy::FirstLockedStatueInDistrict(int districtUid) const {
    // With statues 0 and 1 in district 5 and index 0 unlocked, the result is 1.
    for (const auto& [index, uid] : statueIndexToDistrict)
        if (uid == districtUid && !IsStatueUnlocked(index)) return index;
    return std::nullopt;
}

bool StatueProxy::HasUnlockableStatueInDistrict(int districtUid) const {
    return FirstLockedStatueInDistrict(districtUid).has_value();
}

void StatueProxy::UnlockStatueInDistrict(int districtUid) {
    const auto index = FirstLockedStatueInDistrict(districtUid);
    // Checked separately because without loaded data the search treats each statue as locked.
    if (!index || !statueData) return;
    // Recorded before the event, so a listener asking for the reward already has this statue
    // counted.
    statueData->unlockedStatueIndexes.push_back(*index);
    TriggerEvent(EVENT_BEGIN_STATUE_ANIMATION, statueIndexToPresentation.at(*index));
    SetDirty();
}

CurrencyData StatueProxy::GetNextRewardSum() const {
    const auto unlocked = statueData ? statueData->unlockedStatueIndexes.size() : 0;
    // Three unlocked statues give 3 * 100000 = 300000.
    return {Currency::SOFT, static_cast<float>(unlocked) * REWARD_PER_STATUE};
}

}  // namespace Vornhollow

#pragma once

#include <optional>
#include <string>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/model/vo/StatueData.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace Vornhollow {

class StatuePresentation;

/// The district statues of the current city: which are unlocked, saved per city, and the statues the city scene
/// holds, registered by the statue view at every start. A statue's index is its place in the scene's list, which
/// never changes, so the saved indexes keep naming the same statues.
class StatueProxy : public DefaultProxy {
public:
    static StatueProxy& instance();
    void Renew() override { *this = StatueProxy(); }

    static inline const std::string SAVE_FILE = "StatueProxy";
    static inline const std::string EVENT_BEGIN_STATUE_ANIMATION = "EVENT_BEGIN_STATUE_ANIMATION";
    static inline const std::string EVENT_END_STATUE_ANIMATION = "EVENT_END_STATUE_ANIMATION";
    static constexpr float REWARD_PER_STATUE = 100000;

    /// None after a reset until the city's file is read.
    std::optional<StatueData> statueData;
    int cityIndex = 0;
    /// Statue index to district uid and to its presentation, in registration order; never saved.
    mw::OrderedMap<int, int> statueIndexToDistrict;
    mw::OrderedMap<int, mw::Ref<StatuePresentation>> statueIndexToPresentation;

    void ReadData(int cityIndex);
    /// The load from the city's saved text; none when the file is missing or empty.
    void ReadData(int cityIndex, const std::optional<std::string>& savedText);
    void SaveData();
    void SaveDataImmediately() override;
    void Reset();

    void AddStatue(int index, StatuePresentation& presentation);
    void RemoveAllStatues();
    bool IsStatueUnlocked(int index) const;
    bool HasUnlockableStatueInDistrict(int districtUid) const;
    /// Unlocks the first registered statue of the district that is still locked and starts its presentation.
    void UnlockStatueInDistrict(int districtUid);
    /// Every unlocked statue, the one just unlocked included, is worth the same amount of cash.
    CurrencyData GetNextRewardSum() const;

private:
    StatueProxy() = default;

    std::optional<int> FirstLockedStatueInDistrict(int districtUid) const;
};

}  // namespace Vornhollow

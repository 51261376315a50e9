#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/model/vo/QuestTask.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "Vornhollow/Scripts/view/quest/QuestSpots.h"

namespace Vornhollow {

class StreetElement;

/// Built fire hydrants of the unlocked districts tip over and spout water; the player taps each one to set it upright.
/// The gathering is kept from the first one that finds enough hydrants until the quest is disabled.
class QuestFirehydrant : public DefaultQuest {
public:
    static constexpr std::size_t MIN_HYDRANTS = 4;
    static constexpr std::size_t ENOUGH_HYDRANTS = 10;
    static inline const mw::Vec3 TILTED{40, 0, 0};

    std::vector<mw::Ref<StreetElement>> rotatedFirehydrants;
    QuestSpots::List clickQuestElements;
    mw::Ref<mw::GameObject> waterEffect;
    std::vector<mw::Ref<StreetElement>> foundHydrants;

    std::string_view TypeName() const override { return "QuestFirehydrant"; }

    /// The base conditions, a district level above 3 and more than 3 hydrants gathered (which fills the cache).
    bool CheckConditions() override;
    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    void OnJobProgress(const EventData& ed);

    /// The cached gathering, or a new one from the unlocked districts in saved order until more than 10, shuffled and
    /// kept when it holds more than 3; empty otherwise.
    const std::vector<mw::Ref<StreetElement>>& GetActivatedFirehydrants();
    QuestElement* GetQuestElementByUid(int uid);
    /// Stands the hydrant of that uid upright again (its heading is not kept) and forgets it was tilted.
    void ResetRotation(int uid);
    void RemoveQuestElement(QuestElement& spot);
    static void ShowPuffff(mw::Vec3 position);

    BOOST_DESCRIBE_CLASS(QuestFirehydrant, (DefaultQuest), (waterEffect), (), ())

private:
    void UpdateTask(const QuestTask& task);
};

}  // namespace Vornhollow

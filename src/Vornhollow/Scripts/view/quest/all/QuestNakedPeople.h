#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "Vornhollow/Scripts/view/quest/QuestSpots.h"

namespace Vornhollow {

class TrashContainer;

/// Someone's clothes were thrown away: every trash container of the unlocked districts stands open except the few that
/// hide them, and the player taps the closed ones to find the clothes.
class QuestNakedPeople : public DefaultQuest {
public:
    static constexpr int MIN_CONTAINERS = 21;
    static constexpr std::size_t TASKS = 10;
    static constexpr float CLOTHES_Y = 2;

    /// The figure of the found clothes.
    mw::Ref<QuestElement> clothes;
    QuestSpots::List clickQuestElements;
    std::vector<mw::Ref<TrashContainer>> allTrashcontainers;

    std::string_view TypeName() const override { return "QuestNakedPeople"; }

    /// The base conditions and more than 20 containers.
    bool CheckConditions() override;
    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    void OnJobProgress(const EventData& ed);

    /// The active containers of the unlocked districts.
    static int CountTrashcontainers();
    /// Every valid container of the unlocked districts, in saved order.
    void SetupTrashCans();
    TrashContainer* GetTrashContainerByUid(int uid);
    void AddQuestElement(mw::Vec3 position, int uid);

    BOOST_DESCRIBE_CLASS(QuestNakedPeople, (DefaultQuest), (clothes), (), ())

private:
    void StartOrResume();
    void ThrowClothes(mw::Vec3 at);
};

}  // namespace Vornhollow

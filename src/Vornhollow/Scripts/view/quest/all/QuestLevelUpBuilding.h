#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"

namespace Vornhollow {

class BuildingReferences;

/// The barber's haircuts are a scandal: raise the rent level of his shop twice so that he can afford to learn. While
/// it runs, new passers-by may walk about with a bad haircut. Always given by a man.
class QuestLevelUpBuilding : public DefaultQuest {
public:
    static constexpr int TOTAL_LEVELUPS_NEEDED = 2;

    mw::Ref<BuildingReferences> buildingToUpgrade;

    std::string_view TypeName() const override { return "QuestLevelUpBuilding"; }

    bool CheckConditions() override;
    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    /// The barber's uid while his shop is owned, finished, open and has room for both raises; otherwise -1.
    int GetBuildingUidToLevelUp() const;

    BOOST_DESCRIBE_CLASS(QuestLevelUpBuilding, (DefaultQuest), (buildingToUpgrade), (), ())
};

}  // namespace Vornhollow

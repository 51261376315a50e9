#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"

namespace Vornhollow {

class BuildingReferences;

/// The tall buildings leave their lights on all night: switch them off in ten of them, from each one's popup. It
/// starts once more than ten owned, finished buildings are lit.
class QuestLights : public DefaultQuest {
public:
    static constexpr int TOTAL_BUILDINGS = 10;

    std::string_view TypeName() const override { return "QuestLights"; }

    bool CheckConditions() override;
    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    /// Owned, finished buildings with their lights on, in the order they were bought.
    static std::vector<BuildingReferences*> GetLitBuildings();

    BOOST_DESCRIBE_CLASS(QuestLights, (DefaultQuest), (), (), ())
};

}  // namespace Vornhollow

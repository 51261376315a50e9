#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"

namespace Vornhollow {

/// The builder offers a hand: buy the next building with the builder's help, which halves its build time. Given by
/// the builder himself, from district level 3 while anything is left to buy.
class QuestFindBuilderJob : public DefaultQuest {
public:
    static constexpr int MIN_DISTRICT_LEVEL = 3;

    std::string_view TypeName() const override { return "QuestFindBuilderJob"; }

    bool CheckConditions() override;
    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    /// The first building not yet bought, walking the unlocked districts in their saved order.
    mw::GameObject* GetNextBuildingToBuild() const;

    BOOST_DESCRIBE_CLASS(QuestFindBuilderJob, (DefaultQuest), (), (), ())
};

}  // namespace Vornhollow

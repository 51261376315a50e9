#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/QuestJob.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"

namespace Vornhollow {

/// Ask ten passers-by to sign a petition for the city, from the quest button of their popup. Who says yes and who
/// says no is the order of the jobs, not the person asked. Only in a big city: above district level 10.
class QuestPetition1 : public DefaultQuest {
public:
    static constexpr int MIN_DISTRICT_LEVEL = 11;

    std::string_view TypeName() const override { return "QuestPetition1"; }

    bool CheckConditions() override;
    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    static void AddToList(std::vector<QuestJob>& jobs, bool accept);
    static std::vector<QuestJob> BuildJobs();

    BOOST_DESCRIBE_CLASS(QuestPetition1, (DefaultQuest), (), (), ())
};

}  // namespace Vornhollow

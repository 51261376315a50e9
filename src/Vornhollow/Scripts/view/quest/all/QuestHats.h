#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/model/vo/QuestJob.h"
#include "Vornhollow/Scripts/model/vo/QuestTask.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"

namespace Vornhollow {

/// Hats blown all over town: the player collects each one, then hands them out to people without a hat. Whoever takes
/// one wears the first hat's model, which is one the people of the town wear already.
class QuestHats : public DefaultQuest {
public:
    std::string_view TypeName() const override { return "QuestHats"; }

    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    void OnJobProgress(const EventData& ed);
    void UpdateTask(const QuestTask& task);

    std::vector<QuestJob> Jobs();

    BOOST_DESCRIBE_CLASS(QuestHats, (DefaultQuest), (), (), ())
};

}  // namespace Vornhollow

#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/model/vo/QuestJob.h"
#include "Vornhollow/Scripts/model/vo/QuestTask.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"

namespace Vornhollow {

/// Dogs without a home: the player finds each one and taps it to take it along, then asks people in the street to
/// adopt them. The first one asked says no; two others take a dog each. The giver is always a woman.
class QuestDogs : public DefaultQuest {
public:
    std::string_view TypeName() const override { return "QuestDogs"; }

    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    void OnJobProgress(const EventData& ed);
    void UpdateTask(const QuestTask& task);

    std::vector<QuestJob> Jobs();

    BOOST_DESCRIBE_CLASS(QuestDogs, (DefaultQuest), (), (), ())
};

}  // namespace Vornhollow

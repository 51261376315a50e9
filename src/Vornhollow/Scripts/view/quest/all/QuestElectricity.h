#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/model/vo/QuestTask.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "Vornhollow/Scripts/view/quest/QuestSpots.h"

namespace Vornhollow {

class CablePole;

/// Cable poles of the unlocked districts spark, and the player taps each one to mend it. The quest puts a spot with
/// sparks over every pole of an open task.
class QuestElectricity : public DefaultQuest {
public:
    static constexpr int MIN_POLES = 4;
    static constexpr std::size_t ENOUGH_POLES = 10;

    QuestSpots::List clickQuestElements;
    mw::Ref<mw::GameObject> electricityEffect;

    std::string_view TypeName() const override { return "QuestElectricity"; }

    /// The base conditions, a district level above 3 and more than 3 poles.
    bool CheckConditions() override;
    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    void OnJobProgress(const EventData& ed);

    /// A fresh gathering from the unlocked districts in random order, each taken whole, until more than 10 poles.
    static std::vector<CablePole*> GetActivatedCablePoles();
    void RemoveQuestElement(QuestElement& spot);

    BOOST_DESCRIBE_CLASS(QuestElectricity, (DefaultQuest), (electricityEffect), (), ())

private:
    void UpdateTask(const QuestTask& task);
};

}  // namespace Vornhollow

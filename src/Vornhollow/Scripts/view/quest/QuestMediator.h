#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace Vornhollow {

class DefaultQuest;

/// Owns the scripted quests of a city: starts the tutorial for a new player, resumes the quest the city was saved
/// with, picks a new quest from time to time, passes ticks and hints to the enabled quest, reports finished
/// constructions, and shows the completed popup before it disables a finished quest. Only the first two cities have
/// one.
class QuestMediator : public DefaultMediator {
public:
    std::vector<mw::Ref<DefaultQuest>> allQuests;
    mw::Ref<DefaultQuest> currentEnabledQuest;
    int tickCnt = 0;

    std::string_view TypeName() const override { return "QuestMediator"; }

    void OnStartUpMediator(bool start) override;
    /// A quest that can never start (its name unknown) gives none.
    std::optional<std::string> GetNextQuestNameToStart();
    void StartQuestByName(const std::string& name);
    void DisableCurrentQuest();

    void OnTick(const EventData& ed);
    void OnCompleteQuest(const EventData& ed);
    void OnShowHint(const EventData& ed);
    void OnBuildingCompleted(const EventData& ed);
    /// Shows the reward of the finished quest, if it is still unpaid, then lets the quest go.
    void ShowCompletedQuest();

    BOOST_DESCRIBE_CLASS(QuestMediator, (DefaultMediator), (), (), ())

protected:
    void Awake() override;

private:
    DefaultQuest* FindQuest(const std::string& name) const;
    bool EnoughTimeSinceLastQuest() const;
    void Listen(bool start);

    // The draw of the next quest has a sequence of its own, so that how many quests a city has does not change what
    // else the game draws.
    mw::Random picks_;
};

}  // namespace Vornhollow

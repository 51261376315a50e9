#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/vo/QuestInfo.h"
#include "Vornhollow/Scripts/model/vo/QuestJob.h"

namespace mw {
class GameObject;
}

namespace Vornhollow {

class DefaultQuest;

/// What the quests that have no figures of their own do alike: resume the model's jobs or start new ones, and point
/// the camera at what a hint is about.
namespace QuestKit {

/// The title, description and completion keys of a quest whose keys are "quest_<stem>_title" and so on.
QuestInfo InfoWithKeys(const std::string& stem);
/// Resumes the model's current job, or else starts the jobs made now with the regular giver and reward (a woman to
/// give it when asked for). The jobs are made only for a new start, since making them may draw things at random.
void ContinueOrStart(DefaultQuest& quest, const std::function<std::vector<QuestJob>()>& makeJobs, QuestInfo info,
                     bool femaleGiver = false);
void ContinueOrStart(DefaultQuest& quest, std::vector<QuestJob> jobs, QuestInfo info);
/// Moves the camera onto the object; with none, the error sound.
void FocusOrError(const mw::GameObject* target);

}  // namespace QuestKit

}  // namespace Vornhollow

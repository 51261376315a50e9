#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Vornhollow/Scripts/model/vo/QuestJob.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"

// What the quests share in which the player finds figures in the city and taps each of them.
namespace Vornhollow::CollectQuest {

/// A job of tapping every figure of the quest, one task a figure in their order, each adding `collected` (when not
/// ANY) to what the player carries.
QuestJob FindEveryFigure(DefaultQuest& quest, QuestElementType subject,
                         QuestElementType collected = QuestElementType::ANY);
/// Resumes the quest the model runs, or starts it with the jobs made now, the texts "quest_<texts>_title", "_desc"
/// and "_completed", the regular reward and, when asked for, a woman to give it.
void ResumeOrStart(DefaultQuest& quest, std::string_view texts, const std::function<std::vector<QuestJob>()>& jobs,
                   bool femaleGiver = false);
/// Shows every figure with an open task for its uid in the job, where it first stood and at its first size, and hides
/// the others; with no job, or a talk job (whose tasks name nobody yet), all are hidden. A figure collected before and
/// shown again would otherwise stay raised and shrunk to nothing, out of reach of a tap.
void ShowFiguresOfOpenTasks(DefaultQuest& quest, const QuestJob* job);
/// Brings the camera to the first figure shown (with an open task in the job too, when one is given); the error
/// sound when none is.
void HintFirstShown(DefaultQuest& quest, const QuestJob* withOpenTaskIn = nullptr);

}  // namespace Vornhollow::CollectQuest

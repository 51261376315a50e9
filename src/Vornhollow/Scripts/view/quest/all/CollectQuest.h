#pragma once

#include "Vornhollow/Scripts/model/vo/QuestJob.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"

// What the quests share in which the player finds figures in the city and taps each of them.
namespace Vornhollow::CollectQuest {

/// Shows every figure with an open task for its uid in the job, where it first stood and at its first size, and hides
/// the others; with no job all are hidden. A figure collected before and shown again would otherwise stay raised and
/// shrunk to nothing, out of reach of a tap.
void ShowFiguresOfOpenTasks(DefaultQuest& quest, const QuestJob* job);
/// Brings the camera to the first figure shown (with an open task in the job too, when one is given); the error
/// sound when none is.
void HintFirstShown(DefaultQuest& quest, const QuestJob* withOpenTaskIn = nullptr);

}  // namespace Vornhollow::CollectQuest

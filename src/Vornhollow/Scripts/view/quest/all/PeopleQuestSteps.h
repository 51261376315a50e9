#pragma once

#include <vector>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/model/vo/PeopleType.h"
#include "Vornhollow/Scripts/model/vo/QuestElementType.h"
#include "Vornhollow/Scripts/model/vo/QuestJob.h"
#include "engine/core/Math.h"

// What the tornado, bandit and rooftop quests do alike: make their jobs, hear their own progress, move the camera.
namespace Vornhollow::PeopleQuestSteps {

/// `count` jobs of that type, each with `tasks` open tasks on the subject, any element.
std::vector<QuestJob> Jobs(int count, QuestJobType type, QuestElementType subject, int tasks = 1);
/// Whether the job progress event is a completed task on that subject.
bool IsProgressOn(const EventData& ed, QuestElementType subject);

void FocusOn(mw::Vec3 at);
/// The hint of a quest that waits for a kind of person: the first of them walking, or the error sound when none is.
void FocusOnFirstPersonOfType(PeopleType type);

}  // namespace Vornhollow::PeopleQuestSteps

#pragma once

#include "Vornhollow/Scripts/model/vo/PeopleType.h"
#include "engine/core/Math.h"

// The camera moves the tornado, bandit and rooftop quests share.
namespace Vornhollow::QuestFocus {

void On(mw::Vec3 at);
/// The hint of a quest that waits for a kind of person: the first of them walking, or the error sound when none is.
void OnFirstPersonOfType(PeopleType type);

}  // namespace Vornhollow::QuestFocus

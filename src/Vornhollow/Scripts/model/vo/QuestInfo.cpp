/*
 * Looks up the quest giver's sprite from the stored image name on each call.
 */
#include "Vornhollow/Scripts/model/vo/QuestInfo.h"

namespace Vornhollow {

PresentationUtil::Sprite QuestInfo::PeopleImage() const { return PresentationUtil::GetQuestPeopleSprite(peopleImage); }

}  // namespace Vornhollow

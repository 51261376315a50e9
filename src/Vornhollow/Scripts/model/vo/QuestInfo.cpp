#include "Vornhollow/Scripts/model/vo/QuestInfo.h"

namespace Vornhollow {

PresentationUtil::Sprite QuestInfo::PeopleImage() const {
    if (!PresentationUtil::spriteLoader) return nullptr;
    return PresentationUtil::spriteLoader(PeopleImagePath());
}

}  // namespace Vornhollow

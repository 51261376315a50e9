/*
 * Moves the camera to a point or to a person of a given type.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestFocus.h"

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"

namespace Vornhollow::QuestFocus {

void On(mw::Vec3 at) { ScreenProxy::instance().FocusCamOn(at.x, at.y, at.z); }

void OnFirstPersonOfType(PeopleType type) {
    const auto person = PeopleProxy::instance().GetPeopleDataByType(type);
    // A person without presTransform is treated like no person at all, so pos() is not asked for
    // one.
    if (!person || !person->presTransform) return SoundProxy::instance().PlayOnce(SoundProxy::SND_ERROR);
    On(person->pos());
}

}  // namespace Vornhollow::QuestFocus

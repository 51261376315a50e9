/*
 * Turns a street element by a tween sequence of three steps: up, round, and down with a bounce. A
 * sequence still running on the object is finished first, then the new one is built from the pose
 * it left. The quest hears of the turn when the sequence is set up, not when it ends.
 */
#include "Vornhollow/Scripts/model/cmd/map/RotateObjectCmd.h"

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {

void RotateObjectCmd::Run(int elementUid, int rotDirection) {
    mw::Log::Debug("RotateObjectCmd Run {}", elementUid);
    StreetElement* element = StreetProxy::instance().GetStreetElementByUid(elementUid);
    if (!element) return mw::Log::Error("RotateObjectCmd no street element {}", elementUid);
    mw::GameObject& object = element->gameObject();

    // A turn still in the air lands first, so that its rest place and heading are where the next one starts.
    mw::Tweens::Kill(object, true);
    auto& transform = object.transform();
    const mw::Vec3 start = transform.localPosition();
    mw::Vec3 target = transform.eulerAngles();
    // The step is added to the present heading: from 90 degrees, direction 1 aims at 135 and -1 at
    // 45.
    target.y += static_cast<float>(rotDirection) * STEP_DEGREES;

    // Lift and turn take half of ANI_SEC each and the fall a quarter, so the whole sequence lasts
    // 1.25 times ANI_SEC.
    constexpr float half = ScreenProxy::ANI_SEC * 0.5f;
    const mw::Ref<mw::GameObject> turned(&object);
    auto& sequence = mw::Tweens::Sequence();
    // Ties the sequence to the object, so that the Kill above can find it when the next turn comes
    // early.
    sequence.SetTarget(turned);
    sequence.Append(mw::Tweens::MoveLocal(turned, start + mw::Vec3(0, LIFT, 0), half))
        .Append(mw::Tweens::Rotate(turned, target, half))
        .Append(mw::Tweens::MoveLocal(turned, start, ScreenProxy::ANI_SEC * 0.25f).SetEase(mw::Ease::OutBounce));

    QuestProxy::instance().CompleteTask(QuestJobType::ROTATE_OBJ, QuestElementType::WINDTURBINE, elementUid);
}

}  // namespace Vornhollow

/*
 * Builds one endless tween sequence when the object awakes. Both targets are computed from the
 * starting local position, not from the current one, so the bobbing cannot drift: placed at y 10,
 * it moves to 14, then to 6, one second each.
 */
#include "Vornhollow/Scripts/view/common/effects/MoveUpAndDown.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(MoveUpAndDown);

void MoveUpAndDown::Awake() {
    const mw::Ref<mw::GameObject> target(&gameObject());
    const mw::Vec3 start = transform().localPosition();
    auto& bob = mw::Tweens::Sequence();
    bob.Append(mw::Tweens::MoveLocal(target, start + mw::Vec3(0, RANGE, 0), SECONDS).SetEase(mw::Ease::OutCirc))
        .Append(mw::Tweens::MoveLocal(target, start - mw::Vec3(0, RANGE, 0), SECONDS).SetEase(mw::Ease::OutCirc));
    bob.SetTarget(mw::Ref<mw::Object>(&gameObject()));
    bob.SetLoops(-1, mw::LoopType::Restart);
}

}  // namespace Vornhollow

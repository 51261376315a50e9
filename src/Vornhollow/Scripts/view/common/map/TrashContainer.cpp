#include "Vornhollow/Scripts/view/common/map/TrashContainer.h"

#include <cmath>
#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(TrashContainer);

namespace {

constexpr float kShutTolerance = 3;
const mw::Vec3 kNearlyUpright{-100, 0, 0};

}  // namespace

mw::Vec3 TrashContainer::pos() const { return transform().position(); }

bool TrashContainer::IsTrashOpen() const {
    // The engine reports angles from 0 to 360: a lid a little past shut the other way reads near 360.
    const float x = trashLid->transform().localEulerAngles().x;
    const float signed_ = x > 180 ? x - 360 : x;
    return std::abs(signed_) > kShutTolerance;
}

void TrashContainer::OpenTrash(bool animate) {
    if (IsTrashOpen()) return;
    if (!animate) return trashLid->transform().SetLocalRotation(OPEN_ROT_Q);
    TurnLid(OPEN_ROT, mw::Ease::OutQuad);
}

void TrashContainer::CloseTrash(bool animate) {
    if (!IsTrashOpen()) return;
    mw::Transform& lid = trashLid->transform();
    if (!animate) return lid.SetLocalEulerAngles(mw::Vec3(0));
    lid.SetLocalEulerAngles(kNearlyUpright);
    TurnLid(-kNearlyUpright, mw::Ease::OutBounce);
}

void TrashContainer::TurnLid(mw::Vec3 degrees, mw::Ease ease) {
    const mw::Ref<mw::GameObject> lid = trashLid;
    mw::Tweens::Kill(*lid);
    const mw::Quat from = lid->transform().localRotation();
    // The share of the turn done so far; each step sets the lid from where it started.
    auto done = std::make_shared<float>(0);
    mw::Tweens::Value<float>([done] { return *done; },
                             [lid, from, degrees, done](float share) {
                                 *done = share;
                                 if (lid) lid->transform().SetLocalRotation(from * mw::FromEuler(degrees * share));
                             },
                             1.0f, LID_SEC, lid)
        .SetEase(ease);
}

}  // namespace Vornhollow

/*
 * Swaps a bought object for a falling copy and back. Drop hides the real object and starts the
 * tween, and both its completion and the destroyed-tweens event lead to Land, which shows the real
 * object and destroys the copy.
 */
#include "Vornhollow/Scripts/view/common/effects/FallingCopy.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(FallingCopy);

void FallingCopy::Drop(mw::GameObject& copy, mw::GameObject& real) {
    auto& falling = copy.AddComponent<FallingCopy>();
    falling.real = mw::Ref<mw::GameObject>(&real);
    real.SetActive(false);
    // Game speed shortens the fall: at speed 2 it takes 0.8 / 2 = 0.4 s.
    const float seconds = DROP_SECONDS / static_cast<float>(PlayerProxy::instance().GetSpeed());
    const mw::Ref<FallingCopy> self(&falling);
    mw::Tweens::Move(mw::Ref<mw::GameObject>(&copy), real.transform().position(), seconds)
        .SetEase(mw::Ease::OutBounce)
        .OnComplete([self] {
            if (auto* alive = self.TryGet()) alive->Land();
        });
}

void FallingCopy::Land() {
    if (auto* shown = real.TryGet()) shown->SetActive(true);
    real = {};
    mw::GameObject::Destroy(gameObject());
}

// Land empties `real`, so an event arriving after the landing does nothing.
void FallingCopy::OnTweensDestroyed(const EventData&) {
    if (real) Land();
}

void FallingCopy::OnEnable() {
    ScreenProxy::instance().StartListening(ScreenProxy::EVENT_DESTROYED_TWEENS,
                                           {this, &FallingCopy::OnTweensDestroyed});
}

void FallingCopy::OnDisable() {
    ScreenProxy::instance().StopListening(ScreenProxy::EVENT_DESTROYED_TWEENS, {this, &FallingCopy::OnTweensDestroyed});
}

}  // namespace Vornhollow

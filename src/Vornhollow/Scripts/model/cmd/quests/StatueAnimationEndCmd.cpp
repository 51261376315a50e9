/*
 * Starts a fade and returns at once; the switch back to the city happens in a callback ANI_SEC
 * later, when the screen is dark. The callback stops the presentation, announces its end, and then
 * restores camera, movement, interface and markers.
 */
#include "Vornhollow/Scripts/model/cmd/quests/StatueAnimationEndCmd.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/StatueProxy.h"
#include "Vornhollow/Scripts/model/cmd/map/AddDistrictMarkersCmd.h"
#include "Vornhollow/Scripts/view/common/map/StatuePresentation.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {

void StatueAnimationEndCmd::Run(StatuePresentation& presentation) {
    mw::Log::Debug("StatueAnimationEndCmd");
    auto& screen = ScreenProxy::instance();
    screen.FadeInOut();
    // Held as a reference that can be tested, because the presentation may be destroyed during the
    // delay.
    const mw::Ref<StatuePresentation> shown(&presentation);
    mw::Tweens::Sequence().AppendInterval(ScreenProxy::ANI_SEC).AppendCallback([shown] {
        auto* live = shown.TryGet();
        if (!live) return;
        live->AbortAnimation();
        StatueProxy::instance().TriggerEvent(StatueProxy::EVENT_END_STATUE_ANIMATION, shown);
        auto& view = ScreenProxy::instance();
        view.ActivateMainCam();
        view.EnableMovement(true);
        view.HideUi(false);
        // Without a statue the city view still returns, only the camera is not moved.
        if (auto* statue = live->statue.TryGet()) {
            const mw::Vec3 at = statue->transform().position();
            view.FocusCamOn(at.x, at.y, at.z);
        }
        AddDistrictMarkersCmd().Run();
    });
}

}  // namespace Vornhollow

/*
 * Hides the game view if it is still visible, then fades and switches the end screen by events
 * after a delay.
 */
#include "Vornhollow/Scripts/model/cmd/city/EndSequenceCmd.h"

#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void EndSequenceCmd::Run(bool last) {
    mw::Log::Debug("EndSequenceCmd Run");
    auto& screen = ScreenProxy::instance();
    // Later runs find the UI hidden and skip this block, so the ending music is not started again.
    if (!screen.UiIsHidden) {
        screen.UnselectMainNav();
        screen.HideUi(true);
        screen.DeactivateMainCam();
        screen.EnableMovement(false);
        MarkerProxy::instance().RemoveAllMarkers();
        SoundProxy::instance().PlayBgSoundEnding();
    }
    screen.FadeInOut();
    TSequence::Sequence()->SetName("EndSequenceCmd").SetDelay(ScreenProxy::ANI_SEC).AppendCallback([last] {
        auto& screen = ScreenProxy::instance();
        // Sent on every run, also the last, where the hide event follows directly.
        screen.TriggerEvent(ScreenProxy::EVENT_SHOW_ENDSCREEN);
        screen.TriggerEvent(last ? ScreenProxy::EVENT_HIDE_ENDSCREEN : ScreenProxy::EVENT_SWITCH_ENDSCREEN_SPLINE);
    });
}

}  // namespace Vornhollow

/*
 * Reverses the end screen's settings one by one through the shared ScreenProxy, where
 * HideUi(false) means show, then moves the music on.
 */
#include "Vornhollow/Scripts/model/cmd/city/StopEndSequenceCmd.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"

namespace Vornhollow {

void StopEndSequenceCmd::Run() {
    auto& screen = ScreenProxy::instance();
    screen.HideUi(false);
    screen.ActivateMainCam();
    screen.EnableMovement(true);
    SoundProxy::instance().PlayNextBackgroundMusic();
}

}  // namespace Vornhollow

#include "Vornhollow/Scripts/model/cmd/traffic/EnterHeliCmd.h"

#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/RideView.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "engine/core/Log.h"

namespace Vornhollow {

namespace {

void EnterUnderTheBlack(const mw::Ref<HeliClass>& hc) {
    if (!hc) return mw::Log::Debug("EnterHeliCmd the heli is gone");
    if (RideView::Running()) return mw::Log::Error("EnterHeliCmd a ride is already running");
    if (!HeliProxy::instance().EnterInsideHeli(hc)) return;
    RideView::HideMap();
}

}  // namespace

void EnterHeliCmd::Run(const mw::Ref<HeliClass>& hc) {
    mw::Log::Debug("EnterHeliCmd Run");
    RideView::LeaveAny();
    auto& screen = ScreenProxy::instance();
    screen.UnselectMainNav();
    screen.FadeInOut();
    TSequence::Sequence()->SetName("EnterHeliCmd").SetDelay(ScreenProxy::ANI_SEC).AppendCallback([hc] {
        EnterUnderTheBlack(hc);
    });
    ServerLogCmd().Run("enterheli");
}

}  // namespace Vornhollow

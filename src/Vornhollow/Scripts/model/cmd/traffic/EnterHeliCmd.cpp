#include "Vornhollow/Scripts/model/cmd/traffic/EnterHeliCmd.h"

#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/cmd/traffic/RideView.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void EnterHeliCmd::Run(const mw::Ref<HeliClass>& hc) {
    mw::Log::Debug("EnterHeliCmd Run");
    RideView::FadeIntoSeat("EnterHeliCmd", "enterheli", [hc] {
        // The aircraft may have gone during the fade: riding a figure that is gone could never be left.
        if (!hc) {
            mw::Log::Debug("EnterHeliCmd the heli is gone");
            return false;
        }
        return HeliProxy::instance().EnterInsideHeli(hc);
    });
}

}  // namespace Vornhollow

/*
 * Asks the player model about once a second whether ads are ready and, at the first yes, swaps the
 * loading image for the available one and stops asking.
 */
#include "Vornhollow/Scripts/view/hud/VideoLoadIcon.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(VideoLoadIcon);

void VideoLoadIcon::Awake() { ShowReady(false); }

void VideoLoadIcon::Update() {
    nextCheckUpdate -= mw::Time::deltaTime();
    // The countdown has to fall below zero, so the first question comes just after one second.
    if (nextCheckUpdate >= 0 || isReady) return;
    nextCheckUpdate = 1;
    if (!PlayerProxy::instance().AdsReady()) return;
    isReady = true;
    ShowReady(true);
}

void VideoLoadIcon::ShowReady(bool ready) {
    widget::Show(imgAvailable, ready);
    widget::Show(imgLoading, !ready);
}

}  // namespace Vornhollow

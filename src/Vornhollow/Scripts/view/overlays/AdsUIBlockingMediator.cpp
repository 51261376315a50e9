/*
 * Follows the ads loading event while the view runs: a show turns the content on and sets the
 * loader spinning, a hide ends both. The cancel button first asks the screen model to lift the
 * screen and then reports the video as closed.
 */
#include "Vornhollow/Scripts/view/overlays/AdsUIBlockingMediator.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/services/StandInAdsSdk.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(AdsUIBlockingMediator);

void AdsUIBlockingMediator::OnStartUpMediator(bool start) {
    ScreenProxy::instance().Listen(start, ScreenProxy::EVENT_SHOW_ADS_LOADING_SCREEN,
                                   {this, &AdsUIBlockingMediator::OnShowAdsLoadingScreen});
    content->SetActive(false);
}

void AdsUIBlockingMediator::OnShowAdsLoadingScreen(const EventData& e) {
    // A value of 1 shows the screen, any other number hides it.
    const bool show = e.DataInt() == 1;
    content->SetActive(show);
    auto* spinner = loader.TryGet();
    if (!spinner) return;
    const mw::Ref<mw::GameObject> target(spinner);
    // The old spin goes first, so a repeated show leaves a single endless tween on the loader and
    // a hide leaves none.
    mw::Tweens::Kill(*spinner);
    if (!show) return;
    // Each loop adds its half turn to the last, 180, 360, 540 degrees, so the loader never snaps
    // back.
    mw::Tweens::RotateLocal(target, {0, 0, 180}, kHalfTurnSeconds, mw::RotateMode::Full)
        .SetEase(mw::Ease::Linear)
        .SetLoops(-1, mw::LoopType::Incremental)
        .SetTarget(mw::Ref<mw::Object>(spinner));
}

// The stand-in is the page's video here: cancelling closes it unrewarded.
void AdsUIBlockingMediator::OnCancelButton() {
    SoundProxy::instance().PlayButton();
    ScreenProxy::instance().ShowAdsLoadingScreen(false);
    if (auto* ads = mw::StandInAdsSdk::Find()) ads->Finish(mw::StandInAdsSdk::Outcome::Closed);
}

}  // namespace Vornhollow

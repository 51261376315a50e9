/*
 * A show event raises the blocking content, and one of three things lowers it: a hide event, the
 * city coming to the foreground, or the timed routine that each show starts. The loader's spin is
 * set up once per start and isn't tied to the showing.
 */
#include "Vornhollow/Scripts/view/overlays/UIBlockingMediator.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(UIBlockingMediator);

void UIBlockingMediator::OnStartUpMediator(bool start) {
    ScreenProxy::instance().Listen(start, ScreenProxy::EVENT_SHOW_BLOCKING_SCREEN,
                                   {this, &UIBlockingMediator::OnShowBlockingScreen});
    PlayerProxy::instance().Listen(start, PlayerProxy::EVENT_CITY_GOES_INTO_FOREGROUND,
                                   {this, &UIBlockingMediator::OnForeground});
    // Runs on a stop as well, so no block outlasts the view.
    content->SetActive(false);
    if (!start) return;
    widget::Show(text, PresentationUtil::Trans("loading") + "...");
    if (auto* spinner = loader.TryGet()) {
        mw::Tweens::RotateLocal(mw::Ref<mw::GameObject>(spinner), {0, 0, kSpinDegreesPerSecond}, 1,
                                mw::RotateMode::Full)
            .SetEase(mw::Ease::Linear)
            .SetLoops(-1, mw::LoopType::Incremental)
            .SetTarget(mw::Ref<mw::Object>(&gameObject()));
    }
}

void UIBlockingMediator::OnShowBlockingScreen(const EventData& ed) {
    const bool show = ed.DataInt() == 1;
    mw::Log::Debug("UIBlockingMediator OnShowBlockingScreen {}", show ? "True" : "False");
    content->SetActive(show);
    if (!show) return;
    // Each show lifts the screen on its own after a while, even when a later show came in between.
    StartRoutine([](mw::Ref<mw::GameObject> shown) -> mw::Routine {
        // With shows at 0 and 1.5 seconds the screen lifts at 2. The content is passed as a
        // parameter because a coroutine keeps its parameters in its frame, while captures would
        // die with the temporary lambda at the first wait.
        co_await mw::Seconds(kLiftSeconds);
        if (auto* alive = shown.TryGet()) alive->SetActive(false);
    }(content));
}

void UIBlockingMediator::OnForeground(const EventData& /*ed*/) { content->SetActive(false); }

}  // namespace Vornhollow

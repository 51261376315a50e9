/*
 * Plays one fade at a time on the content's graphic: clear to black, black to clear, then off. A
 * request, a start of the views and a destruction of tweens all pass through Stop, which hides the
 * content and drops the running sequence; a request then builds a new one.
 */
#include "Vornhollow/Scripts/view/overlays/BlackFadeInOutMediator.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BlackFadeInOutMediator);

void BlackFadeInOutMediator::Start() {
    auto& screen = ScreenProxy::instance();
    screen.StartListening(ScreenProxy::EVENT_BLACK_FADE_IN_OUT, {this, &BlackFadeInOutMediator::OnFadeInOut});
    screen.StartListening(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, {this, &BlackFadeInOutMediator::OnStartUp});
    screen.StartListening(ScreenProxy::EVENT_DESTROYED_TWEENS, {this, &BlackFadeInOutMediator::OnDestroyedTweens});
}

void BlackFadeInOutMediator::OnFadeInOut(const EventData& /*ed*/) { FadeOut(); }

void BlackFadeInOutMediator::FadeOut() {
    // A request during a running fade starts over from clear instead of laying a second fade over
    // the first.
    Stop();
    auto* image = content->GetComponent<mw::Graphic>();
    if (!image) throw std::logic_error("the black fade's content has no picture");
    const auto ref = mw::Ref<mw::Graphic>(image);
    const auto get = [ref] { return ref->color.a; };
    const auto set = [ref](const float& alpha) { ref->color.a = alpha; };
    auto& fade = mw::Tweens::Sequence();
    fade.AppendCallback([object = content, ref] {
            object->SetActive(true);
            ref->color.a = 0;
        })
        .Append(mw::Tweens::Fade(ref, get, set, 1, kFadeSeconds))
        .Append(mw::Tweens::Fade(ref, get, set, 0, kFadeSeconds))
        .AppendCallback([self = mw::Ref<BlackFadeInOutMediator>(this)] {
            // The sequence can outlive this component, so its end does nothing once the component
            // is gone.
            if (auto* alive = self.TryGet()) {
                alive->content->SetActive(false);
                alive->sequence.Reset();
            }
        });
    fade.SetTarget(content);
    sequence = mw::TweenHandle(fade);
}

void BlackFadeInOutMediator::OnStartUp(const EventData& /*ed*/) { Stop(); }
void BlackFadeInOutMediator::OnDestroyedTweens(const EventData& /*ed*/) { Stop(); }

// FadeOut also calls this before any fade has run, so it must work with an empty handle.
void BlackFadeInOutMediator::Stop() {
    content->SetActive(false);
    sequence.Kill();
    sequence.Reset();
}

}  // namespace Vornhollow

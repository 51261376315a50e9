/*
 * Listens for two ScreenProxy events and fades its own graphic to match them. Start subscribes and
 * brings graphic and button in line with _isShown, which OnShowPopup then uses to skip repeated
 * events. Every change kills the running tween first, so a fade-in and a fade-out never compete
 * for the same alpha. A press goes a separate way, to the cancel button of the current modal
 * popup.
 */
#include "Vornhollow/Scripts/view/PopupBackground.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(PopupBackground);

namespace {

void Enable(mw::Component* component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

}  // namespace

void PopupBackground::Start() {
    auto& screen = ScreenProxy::instance();
    screen.StartListening(ScreenProxy::EVENT_SHOW_POPUP, {this, &PopupBackground::OnShowPopup});
    screen.StartListening(ScreenProxy::EVENT_DESTROYED_TWEENS, {this, &PopupBackground::OnDestroyedTweens});
    Enable(GetComponent<mw::Graphic>(), _isShown);
    Enable(GetComponent<mw::Button>(), _isShown);
}

void PopupBackground::OnShowPopup(const EventData& ed) {
    // Only a payload of 1 means show; any other number hides.
    const bool show = ed.DataInt() == 1;
    if (show == _isShown) return;
    _isShown = show;
    mw::Tweens::Kill(gameObject());
    auto* image = GetComponent<mw::Graphic>();
    if (!image) return;
    const auto getAlpha = [image = mw::Ref<mw::Graphic>(image)] { return image->color.a; };
    const auto setAlpha = [image = mw::Ref<mw::Graphic>(image)](float alpha) { image->color.a = alpha; };
    if (show) {
        Enable(GetComponent<mw::Button>(), true);
        image->SetEnabled(true);
        mw::Tweens::Fade(mw::Ref<mw::Object>(&gameObject()), getAlpha, setAlpha, kShownAlpha, kFadeSeconds);
        return;
    }
    // The button goes off before the fade, the graphic only after it, so the dimmer takes no
    // presses while it fades out.
    Enable(GetComponent<mw::Button>(), false);
    mw::Tweens::Fade(mw::Ref<mw::Object>(&gameObject()), getAlpha, setAlpha, 0, kFadeSeconds)
        .OnComplete([image = mw::Ref<mw::Graphic>(image)] {
            // The graphic may be gone by the time the fade ends, hence the TryGet.
            if (auto* alive = image.TryGet()) alive->SetEnabled(false);
        });
}

// Hides at once, without a fade; clearing _isShown lets the next show event through.
void PopupBackground::OnDestroyedTweens(const EventData& /*ed*/) {
    _isShown = false;
    mw::Tweens::Kill(gameObject());
    Enable(GetComponent<mw::Graphic>(), false);
}

void PopupBackground::OnClickBg() {
    // Without a modal popup or a cancel button the press does nothing.
    auto* popup = DefaultPopup::modalPopup.TryGet();
    auto* cancel = popup ? popup->cancelButton.TryGet() : nullptr;
    if (!cancel) return;
    // Raised on the button itself, so the popup closes exactly as through its cancel button, shown or not.
    if (auto* button = cancel->GetComponent<mw::Button>()) button->onClick.Invoke();
}

}  // namespace Vornhollow

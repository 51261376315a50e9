/*
 * Polls the back key each frame and turns a press into one of two requests. An open modal popup
 * with a visible cancel control gets its own close handler called; otherwise ShowAlert is queued
 * with ScreenProxy. The alert's OK button then leads to OnConfirm.
 */
#include "Vornhollow/Scripts/view/AndroidBackButton.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "engine/core/App.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(AndroidBackButton);

void AndroidBackButton::Update() {
    if (!mw::Input::KeyPressed(mw::Key::Back)) return;
    // Until the models are set up, a press is simply dropped.
    if (!PlayerProxy::instance().allProxiesSetup) return;
    if (auto* popup = DefaultPopup::modalPopup.TryGet()) {
        if (auto* cancel = popup->cancelButton.TryGet(); cancel && cancel->activeInHierarchy())
            return popup->OnCloseButton();
    }
    // Also reached when a modal popup is open but its cancel control is missing or hidden, so the
    // question waits behind that popup.
    ScreenProxy::instance().AddExecuteWhenNoPopupIsPresent(mw::Action(this, &AndroidBackButton::ShowAlert));
}

void AndroidBackButton::ShowAlert() {
    auto* alert = CommonAlertPopup::instance.TryGet();
    if (!alert) return;
    alert->ShowWithKey("quit_app")
        .SetTitleConfirm()
        .ShowOkButton(
            [self = mw::Ref<AndroidBackButton>(this)](CommonAlertButton&) {
                if (auto* button = self.TryGet()) button->OnConfirm();
            },
            true);
}

void AndroidBackButton::OnConfirm() { mw::App::SendToBackground(); }

}  // namespace Vornhollow

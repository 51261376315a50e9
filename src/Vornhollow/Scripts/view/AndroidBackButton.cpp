#include "Vornhollow/Scripts/view/AndroidBackButton.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Input.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(AndroidBackButton);

void AndroidBackButton::Update() {
    if (!mw::Input::KeyPressed(mw::Key::Back)) return;
    if (!PlayerProxy::instance().allProxiesSetup) return;
    // TODO(DefaultPopup): when DefaultPopup::modalPopup has an active cancel button, its OnCloseButton() and return
    ScreenProxy::instance().AddExecuteWhenNoPopupIsPresent(mw::Action(this, &AndroidBackButton::ShowAlert));
}

void AndroidBackButton::ShowAlert() {
    // TODO(CommonAlertPopup): CommonAlertPopup with the key "quit_app", the confirm title and an OK button that calls
    // OnConfirm
}

void AndroidBackButton::OnConfirm() {
    // TODO(Device): send the app to the background (the activity's moveTaskToBack(true)); no host has such a call yet
}

}  // namespace Vornhollow

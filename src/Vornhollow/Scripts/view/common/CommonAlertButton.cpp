/*
 * Holds setters that return the button itself, so that calls can be chained, and a press handler
 * that passes the button to the stored callback.
 */
#include "Vornhollow/Scripts/view/common/CommonAlertButton.h"

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CommonAlertButton);

CommonAlertButton& CommonAlertButton::SetActive(bool a) {
    gameObject().SetActive(a);
    return *this;
}

CommonAlertButton& CommonAlertButton::SetCallback(Callback c) {
    callback = std::move(c);
    return *this;
}

CommonAlertButton& CommonAlertButton::SetTitleByKeyOrText(const std::string& keyOrText) {
    // An empty text is not looked up as a key; it goes to the label as it is.
    const bool isKey = !keyOrText.empty() && PresentationUtil::HasTrans(keyOrText);
    widget::Show(buttonText, isKey ? PresentationUtil::Trans(keyOrText) : keyOrText);
    return *this;
}

CommonAlertButton& CommonAlertButton::SetUpperText(const std::string& text) {
    auto* upper = upperText.TryGet();
    // Without the label the call ends here, and upperLine keeps its state.
    if (!upper) return *this;
    upper->SetText(text);
    // Empty text hides the label as well as upperLine, and a later non-empty text brings both
    // back.
    upper->gameObject().SetActive(!text.empty());
    widget::Show(upperLine, !text.empty());
    return *this;
}

void CommonAlertButton::OnButtonPress() {
    if (!callback) return;
    const auto press = callback;  // the press may replace the callback
    press(*this);
}

}  // namespace Vornhollow

#include "Vornhollow/Scripts/view/common/CommonAlertButton.h"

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
    // TODO(PresentationUtil): a key for which PresentationUtil::HasTrans holds shows PresentationUtil::Trans(key)
    if (auto* title = buttonText.TryGet()) {
        title->key.clear();  // a label that has not started yet would put its file's text back
        title->SetText(keyOrText);
    }
    return *this;
}

CommonAlertButton& CommonAlertButton::SetUpperText(const std::string& text) {
    auto* upper = upperText.TryGet();
    if (!upper) return *this;
    upper->SetText(text);
    upper->gameObject().SetActive(!text.empty());
    return *this;
}

void CommonAlertButton::OnButtonPress() {
    if (!callback) return;
    const auto press = callback;  // the press may replace the callback
    press(*this);
}

}  // namespace Vornhollow

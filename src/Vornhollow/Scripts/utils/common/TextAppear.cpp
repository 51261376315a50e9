/*
 * Types a text into a label a few characters at a time. AppearText arms the component, Update
 * shows a longer beginning each time the wait runs out, and after the whole text the component
 * destroys itself and calls OnComplete.
 */
#include "Vornhollow/Scripts/utils/common/TextAppear.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(TextAppear);

TextAppear& TextAppear::AddTextAppear(mw::Label& label, const std::string& text) {
    RemoveTextAppear(label);
    auto& appear = label.gameObject().AddComponent<TextAppear>();
    // Set here because AppearText below already needs the label, before Start looks it up.
    appear.msgText = mw::Ref<mw::Label>(&label);
    if (!text.empty()) appear.AppearText(text);
    return appear;
}

void TextAppear::RemoveTextAppear(mw::Label& label) {
    if (auto* old = label.gameObject().GetComponent<TextAppear>()) {
        // Disarmed before it is destroyed, so a replaced text neither writes to the label again
        // nor reports completion.
        old->OnComplete = nullptr;
        old->isAnimating = false;
        mw::GameObject::Destroy(*old);
    }
}

TextAppear& TextAppear::AppearText(const std::string& newTxtString) {
    txtString = newTxtString;
    isAnimating = true;
    len = 1;
    nextUpdateSec = speed;
    if (auto* label = msgText.TryGet()) label->SetText("");
    return *this;
}

TextAppear& TextAppear::SetAppearDelay(float addToDelay) {
    // A length of 1 means that nothing has been shown yet, the only time a delay counts. Call this
    // after AppearText, which resets the wait.
    if (len == 1) nextUpdateSec += addToDelay;
    return *this;
}

void TextAppear::Start() {
    msgText = mw::Ref<mw::Label>(GetComponent<mw::Label>());
    if (auto* label = msgText.TryGet()) label->SetText("");
}

void TextAppear::ShowFirst(std::size_t characters) {
    auto* label = msgText.TryGet();
    if (!label) return;
    // Lengths count characters, not bytes.
    const std::u32string codes = mw::Utf8::Decode(txtString);
    // substr stops at the end of the text, so a count beyond it shows everything.
    label->SetText(mw::Utf8::Encode(std::u32string_view(codes).substr(0, characters)));
}

void TextAppear::Update() {
    if (!isAnimating) return;
    nextUpdateSec -= mw::Time::deltaTime();
    if (nextUpdateSec > 0) return;
    nextUpdateSec = speed;
    ShowFirst(len);
    len += mw::Random::Shared().Range(2, 4);
    const std::size_t length = mw::Utf8::Length(txtString);
    // For five characters, lengths 1, 3 and 5 are shown in turn; the next length exceeds 5, so the
    // text ends in the same update that showed the fifth.
    if (len <= length) return;
    len = length;
    isAnimating = false;
    ShowFirst(length);
    // Moved to a local so that the handler does not depend on the component, which is given up
    // before the call.
    const auto complete = std::move(OnComplete);
    OnComplete = nullptr;
    mw::GameObject::Destroy(*this);
    if (complete) complete();
}

}  // namespace Vornhollow

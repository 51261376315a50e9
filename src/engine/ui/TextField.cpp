/*
 * Keeps at most one text field focused and turns typed text, editing keys, the clipboard and
 * presses into changes of its text. One shared reference names the focused field; Focus and Blur
 * move it, and Update returns at once for a field that it does not name. The text is stored as
 * UTF-8, while the caret and the limit count decoded characters, so each edit decodes, changes and
 * encodes again. Edits by the player end in Changed, which refreshes the label and calls the
 * listeners; SetText stops at Show.
 */
#include "engine/ui/TextField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/Utf8.h"

namespace mw {

MW_REGISTER_COMPONENT(TextField);
namespace {

Ref<TextField>& FocusedField() {
    static Ref<TextField> field;
    return field;
}

// Covers line feeds and tabs too, so a pasted line break is dropped and not kept as a character.
bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

}  // namespace

TextField* TextField::Focused() { return FocusedField().TryGet(); }

void TextField::SetText(std::string_view text) {
    std::u32string codes = Utf8::Decode(text);
    std::erase_if(codes, IsControl);
    if (characterLimit > 0 && codes.size() > characterLimit) codes.resize(characterLimit);
    text_ = Utf8::Encode(codes);
    // The caret moves only when the new text ends before it: from 8, a text of five characters
    // pulls it back to 5.
    caret_ = std::min(caret_, codes.size());
    Show();
}

void TextField::Focus() {
    if (!interactable || focused()) return;
    // The other field ends its edit first, so its onEndEdit runs before this one takes the
    // keyboard.
    if (TextField* other = Focused()) other->Blur();
    FocusedField() = Ref<TextField>(this);
    caret_ = Utf8::Length(text_);
    blinkStart_ = static_cast<float>(Time::realtimeSinceStartup());
}

void TextField::Blur() {
    if (!focused()) return;
    // Let go before the listeners run, so one that calls Blur again finds the field unfocused and
    // the event is not sent twice.
    FocusedField() = nullptr;
    onEndEdit.Invoke(text_);
}

void TextField::OnPointerDown(const PointerEvent&) { Focus(); }

void TextField::Start() {
    // Typed text is shown as it is: a tag that the player types stays text.
    if (textLabel) textLabel->richText = false;
    Show();
}

void TextField::OnDisable() { Blur(); }

// Unlike disabling, which ends the edit through Blur, this gives up the focus without calling
// onEndEdit.
void TextField::OnDestroy() {
    if (focused()) FocusedField() = nullptr;
}

void TextField::Update() {
    if (!focused()) return;
    const auto* canvas = gameObject().GetComponentInParent<Canvas>();
    const auto* rect = GetComponent<RectTransform>();
    for (const Pointer& pointer : Input::pointers()) {
        // An outside press returns before the keys are read, so text typed in that frame is not
        // inserted. Without a canvas or a rectangle there is nothing to test against, and the
        // press is ignored.
        if (pointer.pressedThisFrame && canvas && rect &&
            !rect->CanvasRect().Contains(canvas->ScreenToCanvas(pointer.startPosition))) {
            return Blur();
        }
    }
    if (!Input::text().empty()) Insert(Utf8::Decode(Input::text()));
    UseClipboard();
    // Decoded only now because typing and pasting may have changed text_ and caret_; an earlier
    // copy would undo them when it is written back.
    std::u32string codes = Utf8::Decode(text_);
    const std::size_t before = codes.size();
    if (Input::KeyPressed(Key::Backspace) && caret_ > 0) codes.erase(--caret_, 1);
    if (Input::KeyPressed(Key::Delete) && caret_ < codes.size()) codes.erase(caret_, 1);
    if (Input::KeyPressed(Key::Left) && caret_ > 0) --caret_;
    if (Input::KeyPressed(Key::Right) && caret_ < codes.size()) ++caret_;
    if (Input::KeyPressed(Key::Home)) caret_ = 0;
    if (Input::KeyPressed(Key::End)) caret_ = codes.size();
    if (codes.size() != before) {
        text_ = Utf8::Encode(codes);
        Changed();
    }
    // Comes last so that onEndEdit receives the edits made in the same frame.
    if (Input::KeyPressed(Key::Enter)) Blur();
}

void TextField::Insert(std::u32string_view typed) {
    std::u32string codes = Utf8::Decode(text_);
    std::u32string kept;
    for (const char32_t code : typed) {
        if (!IsControl(code)) kept.push_back(code);
    }
    // The inner minimum keeps the unsigned subtraction from wrapping when the text is already past
    // the limit. With a limit of 10 and 8 characters present, a paste of 5 keeps its first 2.
    if (characterLimit > 0) kept.resize(std::min(kept.size(), characterLimit - std::min(characterLimit, codes.size())));
    if (kept.empty()) return;
    codes.insert(caret_, kept);
    caret_ += kept.size();
    text_ = Utf8::Encode(codes);
    Changed();
}

void TextField::UseClipboard() {
    auto& clipboard = Services::Get().clipboard;
    if (!clipboard) return;
    if (!masked && (Input::KeyPressed(Key::Copy) || Input::KeyPressed(Key::Cut))) clipboard->SetText(text_);
    // Cutting a masked field still empties it, though nothing was copied.
    if (Input::KeyPressed(Key::Cut) && !text_.empty()) {
        text_.clear();
        caret_ = 0;
        Changed();
    }
    if (Input::KeyPressed(Key::Paste)) Insert(Utf8::Decode(clipboard->GetText()));
}

std::string TextField::Shown(std::string_view text) const {
    if (!masked) return std::string(text);
    std::string dots;
    for (std::size_t i = Utf8::Decode(text).size(); i > 0; --i) dots += "\u2022";
    return dots;
}

void TextField::Changed() {
    blinkStart_ = static_cast<float>(Time::realtimeSinceStartup());
    Show();
    onValueChanged.Invoke(text_);
}

void TextField::Show() {
    if (textLabel) textLabel->SetText(Shown(text_));
    if (placeholder) placeholder->gameObject().SetActive(text_.empty());
}

void TextField::Draw(UiRenderer& renderer, const GraphicDraw& draw) {
    if (!focused() || !textLabel) return;
    const float since = static_cast<float>(Time::realtimeSinceStartup()) - blinkStart_;
    // The caret shows for the first half of each second since the last change or focus.
    if (std::fmod(since, 1.0f) >= 0.5f) return;
    const auto* labelRect = textLabel->GetComponent<RectTransform>();
    const Rect box = labelRect ? labelRect->CanvasRect() : draw.rect;
    const std::u32string codes = Utf8::Decode(text_);
    // Measured through Shown, so in a masked field the caret lines up with the dots and not with
    // the hidden letters.
    const float prefix = textLabel->Measure(Shown(Utf8::Encode(codes.substr(0, caret_)))).x * draw.scale;
    const float whole = textLabel->Measure(Shown(text_)).x * draw.scale;
    const float shares[] = {0, 0.5f, 1};  // by TextAlign
    // The free width is shared out by alignment: a text 60 wide, centred in a box of 100, starts
    // 20 in.
    const float start = box.min.x + (box.Size().x - whole) * shares[static_cast<int>(textLabel->align)];
    const float half = textLabel->fontSize * 0.6f * draw.scale;
    const float x = start + prefix;
    renderer.DrawRect({{x, box.Center().y - half}, {x + caretWidth * draw.scale, box.Center().y + half}},
                      {.fill = color * draw.tint});
}

}  // namespace mw

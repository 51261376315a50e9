#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace mw {

class Label;

/// A line that the player types into. A press focuses it and puts the caret at the end; typed text goes in at the
/// caret, arrows, Home, End, Backspace and Delete edit, and Enter or a press elsewhere ends the edit. It shows its
/// text in `textLabel`, as plain text whatever tags it holds, and `placeholder` while it is empty. It draws the caret.
/// The clipboard keys copy, cut and paste the whole text; a masked field shows a dot for each character and never
/// gives its text to the clipboard.
class TextField : public Graphic, public PointerHandler {
public:
    Ref<Label> textLabel;
    Ref<Label> placeholder;
    /// Most characters it takes, not bytes; 0 for no limit.
    std::size_t characterLimit = 0;
    bool interactable = true;
    /// For passwords.
    bool masked = false;
    float caretWidth = 4;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    TextField() { color = Color::Hex(0x38305A); }
    std::string_view TypeName() const override { return "TextField"; }

    const std::string& text() const { return text_; }
    /// Replaces the text, cut to the limit, without telling the listeners.
    void SetText(std::string_view text);
    bool focused() const { return Focused() == this; }
    void Focus();
    /// Ends the edit and tells onEndEdit, when it was focused.
    void Blur();
    /// The field that takes the keyboard, if any; hosts show a screen keyboard while there is one.
    static TextField* Focused();
    /// The caret, in characters from the start.
    std::size_t caret() const { return caret_; }

    void OnPointerDown(const PointerEvent& event) override;
    void Draw(UiRenderer& renderer, const GraphicDraw& draw) override;

    BOOST_DESCRIBE_CLASS(TextField, (Graphic),
                         (textLabel, placeholder, characterLimit, interactable, masked, caretWidth, Focus, Blur), (),
                         ())

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Insert(std::u32string_view typed);
    void Changed();
    void Show();
    void UseClipboard();
    /// What the label shows: the text, or a dot for each of its characters.
    std::string Shown(std::string_view text) const;

    std::string text_;
    std::size_t caret_ = 0;
    float blinkStart_ = 0;
};

}  // namespace mw

/*
 * Drives a TextField through simulated pointer, key and text input and checks its text, caret,
 * focus, labels and events. The fixture builds the field with a text label and a hint label on the
 * canvas, and its listeners record what the field reports in changes_ and ended_. The helpers run
 * frames after each input, so a test can check the outcome at once. Typed text reaches the field
 * only while it has focus, so most tests begin with a press inside it.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/Input.h"
#include "engine/services/MemoryClipboard.h"
#include "engine/services/Services.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextField.h"

namespace mw {
namespace {

// Canvas units are half a pixel and y is turned over: canvas (500, 1060) becomes window (250,
// 750).
Vec2 Screen(Vec2 canvas) { return {canvas.x / 2, 1280 - canvas.y / 2}; }

class TextFieldTest : public test::UiTest {
protected:
    void SetUp() override {
        test::UiTest::SetUp();
        GameObject& object = Box(*canvasObject_, "Code", {100, 1000}, {900, 1120});
        object.AddComponent<Panel>();
        field_ = &object.AddComponent<TextField>();
        GameObject& text = Box(object, "Text", {20, 0}, {780, 120});
        field_->textLabel = text.AddComponent<Label>();
        GameObject& hint = Box(object, "Hint", {20, 0}, {780, 120});
        auto& placeholder = hint.AddComponent<Label>();
        placeholder.SetText("Friend code");
        field_->placeholder = placeholder;
        field_->onValueChanged.AddListener([this](const std::string& text) { changes_.push_back(text); });
        field_->onEndEdit.AddListener([this](const std::string& text) { ended_.push_back(text); });
        Frames();
    }
    // Frames run between down and up, so the field meets them as two separate events.
    void Press(Vec2 at) {
        Input::PointerDown(1, Screen(at), false);
        Frames();
        Input::PointerUp(1, Screen(at));
        Frames();
    }
    void Type(const std::string& text) {
        Input::TextTyped(text);
        Frames();
    }
    void Key(Key key) {
        Input::KeyDown(key);
        Frames();
    }
    const std::string& Shown() const { return field_->textLabel->text(); }

    TextField* field_ = nullptr;
    std::vector<std::string> changes_;
    std::vector<std::string> ended_;
};

TEST_F(TextFieldTest, APressFocusesItAndTypingGoesInAtTheCaret) {
    Type("ignored");
    EXPECT_EQ(field_->text(), "");
    EXPECT_TRUE(field_->placeholder->gameObject().activeSelf());
    Press({500, 1060});
    ASSERT_TRUE(field_->focused());
    Type("\xD0\x9C\xD0\xB8\xD1\x80");  // three Cyrillic letters, six bytes
    EXPECT_EQ(field_->caret(), 3u);
    // Two steps left put the caret at 1, behind the first letter. The tab and the line feed are
    // dropped from what is typed next, so only "ab" goes in.
    Key(Key::Left);
    Key(Key::Left);
    Type("a\tb\n");
    EXPECT_EQ(field_->text(),
              "\xD0\x9C"
              "ab\xD0\xB8\xD1\x80");
    Key(Key::Backspace);
    Key(Key::End);
    Key(Key::Backspace);
    EXPECT_EQ(field_->text(),
              "\xD0\x9C"
              "a\xD0\xB8");
    Key(Key::Home);
    Key(Key::Delete);
    EXPECT_EQ(field_->text(), "a\xD0\xB8");
    EXPECT_EQ(Shown(), field_->text());
    EXPECT_FALSE(field_->placeholder->gameObject().activeSelf());
    // One change for each Type() that put text in, two in all, and one for each of the three
    // deletions. Moving the caret reports nothing, nor does text typed without focus.
    EXPECT_EQ(changes_.size(), 5u);
    EXPECT_EQ(changes_.back(), "a\xD0\xB8");
}

TEST_F(TextFieldTest, CountsItsLimitInCharacters) {
    field_->characterLimit = 4;
    Press({500, 1060});
    Type("\xD0\x90\xD0\x91\xD0\x92");
    // Three letters already take six bytes, yet one more still fits under the limit of 4; the
    // second is cut off.
    Type("\xD0\x93\xD0\x94");
    EXPECT_EQ(field_->text(), "\xD0\x90\xD0\x91\xD0\x92\xD0\x93");
    field_->SetText("abcdef");
    EXPECT_EQ(field_->text(), "abcd");
}

TEST_F(TextFieldTest, EnterOrAPressElsewhereEndsTheEdit) {
    Press({500, 1060});
    Type("<color=red>x");
    EXPECT_FALSE(field_->textLabel->richText);  // shown as typed
    Key(Key::Enter);
    EXPECT_FALSE(field_->focused());
    EXPECT_EQ(ended_, std::vector<std::string>{"<color=red>x"});
    Type("y");
    EXPECT_EQ(field_->text(), "<color=red>x");

    Press({500, 1060});
    EXPECT_TRUE(field_->focused());
    Press({500, 300});
    EXPECT_FALSE(field_->focused());
    // The second edit changed nothing, but its end is reported all the same.
    EXPECT_EQ(ended_.size(), 2u);
    field_->interactable = false;
    Press({500, 1060});
    EXPECT_FALSE(field_->focused());
}

TEST_F(TextFieldTest, TheClipboardKeysCopyCutAndPasteButAMaskedFieldKeepsItsText) {
    // The services are shared by the whole process, so the clipboard set here is taken out again
    // at the end of the test.
    Services::Get().clipboard.Set(std::make_unique<MemoryClipboard>());
    auto& clipboard = *Services::Get().clipboard;
    field_->characterLimit = 8;
    Press({500, 1060});
    Type("harbour");
    // Nothing is selected first: Copy takes the whole text, and Cut empties the field.
    Key(Key::Copy);
    EXPECT_EQ(clipboard.GetText(), "harbour");
    Key(Key::Cut);
    EXPECT_EQ(field_->text(), "");
    clipboard.SetText("lighthouse");
    Key(Key::Paste);
    EXPECT_EQ(field_->text(), "lighthou");  // the limit holds for pasted text too

    field_->masked = true;
    field_->SetText("");
    Type("secret");
    // One bullet for each of the six letters; the label never shows the text itself.
    EXPECT_EQ(Shown(), "\u2022\u2022\u2022\u2022\u2022\u2022");
    clipboard.SetText("before");
    Key(Key::Copy);
    Key(Key::Cut);
    EXPECT_EQ(clipboard.GetText(), "before");
    Services::Get().clipboard.Reset();
}

}  // namespace
}  // namespace mw

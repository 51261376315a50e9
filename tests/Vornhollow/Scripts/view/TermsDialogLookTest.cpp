#include <gtest/gtest.h>

#include "Vornhollow/PopupLookFixture.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"

// The terms dialog of the first start, drawn from its screen file on every shipped screen: its frame holds all of
// its texts and buttons, so nothing spills over the edge of the frame.
namespace Vornhollow {
namespace {

class TermsDialogLookTest : public PopupLookTest {};

bool Inside(const mw::Rect& inner, const mw::Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

TEST_P(TermsDialogLookTest, TheFrameHoldsEveryTextAndButton) {
    mw::GameObject& dialog = mw::Prefab::Load("UI/TermsDialog").Instantiate();
    for (int i = 0; i < 6; ++i) Draw();
    Snapshot("TermsDialog");
    mw::GameObject* frame = dialog.FindDeep("Frame");
    ASSERT_NE(frame, nullptr);
    look::ExpectWhole(dialog, *frame);
    const mw::Rect outer = frame->GetComponent<mw::RectTransform>()->CanvasRect();
    for (const char* name : {"Welcome", "Explain", "TermsLink", "PrivacyLink", "Accept"}) {
        mw::GameObject* part = dialog.FindDeep(name);
        ASSERT_NE(part, nullptr) << name;
        EXPECT_TRUE(Inside(part->GetComponent<mw::RectTransform>()->CanvasRect(), outer)) << name << " sticks out";
    }
    look::ExpectTappable(*dialog.FindDeep("Accept"));
}

INSTANTIATE_TEST_SUITE_P(Screens, TermsDialogLookTest, look::Screens(), look::Name);

}  // namespace
}  // namespace Vornhollow

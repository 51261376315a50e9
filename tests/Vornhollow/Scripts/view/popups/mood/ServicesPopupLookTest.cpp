/*
 * Shows the services popup in a contented city, a city troubled by crime and one under a time
 * penalty, and checks the title and subtitle of the mood row as well as the fit of the frame. The
 * mood is written straight into the player singleton instead of being worked out from a city, and
 * the same popup is shown again for each case. Expected texts are looked up in the language of the
 * current look, so one table serves them all.
 */
#include <string>

#include "Vornhollow/PopupLookFixture.h"
#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/vo/PlayerData.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/PopupBackground.h"
#include "Vornhollow/Scripts/view/popups/mood/ServicesPopup.h"
#include "Vornhollow/Scripts/view/popups/mood/ServicesPopupProgressRow.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureLibrary.h"
#include "engine/ui/UiImage.h"

// The services popup's mood row in each of its states, on the shipped screens and languages.
namespace Vornhollow {
namespace {

class ServicesPopupLookTest : public PopupLookTest {
protected:
    void SetUp() override {
        PopupLookTest::SetUp();
        if (IsSkipped()) return;
        if (auto* overlays = mw::SceneManager::active().FindRoot("OverlayCanvas")) overlays->SetActive(false);
        PlayerProxy::instance().ReadData(std::nullopt);
    }
    // The player singleton outlives the test, so the mood written here is taken back before the
    // next test can read it.
    void TearDown() override {
        auto& player = PlayerProxy::instance();
        player.satisfactionData = {};
        player.currentSatisfactionLevel = 0;
        PopupLookTest::TearDown();
    }
};

TEST_P(ServicesPopupLookTest, TheMoodRowSaysHowContentThePeopleAreAndWhy) {
    struct Case {
        const char* name;
        SatisfactionData data;
        int level;
        int penaltyTicks;
        std::string title;
        std::string subtitle;
    };
    // The name of the police department is translated first and then placed into the sentence, the
    // way the row is expected to do it.
    const std::string crimeFix = PresentationUtil::Trans("build_more", PresentationUtil::Trans("Enums/POLICEDEP"));
    // Crime and Penalty share mood level 0, so the level alone cannot tell them apart. With 5
    // penalty ticks the punishment texts take the place of the mood and its percentage.
    const Case cases[] = {
        {"Laughing", {1, 1, 0, 0, 0}, 3, 0, Text("people_mood_3") + " (100%)", Text("people_no_need_to_build")},
        {"Crime", {0.6f, 0.6f, 0.5f, 0, 0}, 0, 0, Text("people_mood_0") + " (40%)", crimeFix},
        {"Penalty", {}, 0, 5, Text("punishment_mood"), Text("punishment_reason")},
    };
    auto& player = PlayerProxy::instance();
    auto& popup = *ServicesPopup::instance;
    auto& row = *popup.progressRow;
    for (const Case& c : cases) {
        // A failed check does not end the loop, so the trace tells which case it belongs to.
        SCOPED_TRACE(c.name);
        player.satisfactionData = c.data;
        player.currentSatisfactionLevel = c.level;
        player.playerData->timeManipulationPunishmentTicks = c.penaltyTicks;
        popup.Show();
        Settle(popup);
        Snapshot(std::string("ServicesPopup") + c.name);
        EXPECT_EQ(row.title->text(), c.title);
        EXPECT_EQ(row.subtitle->text(), c.subtitle);
        look::ExpectWhole(*popup.content, *popup.content->FindDeep("Frame"));
    }
    // The picture follows the mood level.
    player.playerData->timeManipulationPunishmentTicks = 0;
    // The loop ended on the penalty case, so the ticks are cleared and the contented values are
    // put back before the picture is checked.
    player.satisfactionData = {1, 1, 0, 0, 0};
    player.currentSatisfactionLevel = 3;
    popup.Show();
    // Compares the texture itself and not a path, so the row has to use the one the library hands
    // out for this name.
    EXPECT_EQ(row.peopleIcon->texture, mw::TextureLibrary::Get("UI/UI_Icon_SmileyLaughing"));
}

// Six looks, each running through all three cases of the table.
INSTANTIATE_TEST_SUITE_P(Screens, ServicesPopupLookTest,
                         testing::Values(look::Look{720, 1280, 0, 0, "en"}, look::Look{1280, 720, 0, 0, "en"},
                                         look::Look{720, 1280, 0, 0, "ru"}, look::Look{1080, 2400, 120, 60, "de"},
                                         look::Look{720, 1280, 0, 0, "fr"}, look::Look{720, 1280, 0, 0, "es"}),
                         look::Name);

}  // namespace
}  // namespace Vornhollow

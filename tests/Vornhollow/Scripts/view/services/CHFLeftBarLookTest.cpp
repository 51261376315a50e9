#include <memory>

#include "Vornhollow/PopupLookFixture.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/vo/CHFOccurrence.h"
#include "Vornhollow/Scripts/view/services/CHFButton.h"
#include "Vornhollow/Scripts/view/services/CHFLeftBarMediator.h"
#include "engine/scene/Scene.h"

// The bar of the city services drawn from its screen file on the screens and in the languages the game ships for:
// closed and open it stays inside the notch-free window, and its buttons take a fingertip each.
namespace Vornhollow {
namespace {

class CHFLeftBarLookTest : public PopupLookTest {
protected:
    void SetUp() override {
        PopupLookTest::SetUp();
        if (IsSkipped()) return;
        mw::SceneFiles::Build("screens/hud/Hud.xml");
        PlayerProxy::instance().ReadData(std::nullopt);
        auto& services = CHFProxy::instance();
        services.ReadData(0, std::nullopt);
        CHFData& crime = services.EnableCHF(CHFType::CRIME);
        crime.currentValue = 0.2f;
        crime.occurrencies.push_back(std::make_shared<CHFOccurrence>(CHFOccurrence{.uid = 1, .buildingUid = 1}));
        services.EnableCHF(CHFType::HEALTH).currentValue = 0.1f;
        Draw();
        bar = mw::SceneManager::active().FindRoot("HudCanvas")->Find("ServiceBar")->GetComponent<CHFLeftBarMediator>();
        ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
        if (auto* overlays = mw::SceneManager::active().FindRoot("OverlayCanvas"))
            if (auto* iris = overlays->Find("CircleOpener")) iris->SetActive(false);
    }
    void Settle() {
        for (int i = 0; i < 30; ++i) Draw();
    }

    CHFLeftBarMediator* bar = nullptr;
};

TEST_P(CHFLeftBarLookTest, ClosedAndOpenTheBarStaysInTheWindowAndEveryButtonTakesAFingertip) {
    ASSERT_NE(bar, nullptr);
    Settle();
    Snapshot("ServiceBarClosed");
    ASSERT_TRUE(bar->openButton->activeInHierarchy());
    look::ExpectWhole(*bar->content, *bar->openButton);
    look::ExpectTappable(*bar->openButton);

    bar->Open();
    Settle();
    Snapshot("ServiceBarOpen");
    look::ExpectWhole(*bar->content, *bar->listContent);
    for (const auto& button : bar->buttons) look::ExpectTappable(button->gameObject());
    // Neighbours' touch areas never overlap, so a fingertip always says which service it meant.
    for (std::size_t i = 1; i < bar->buttons.size(); ++i) {
        const auto touch = [](const CHFButton& button) {
            const auto* rect = button.GetComponent<mw::RectTransform>();
            return button.GetComponent<mw::Button>()->TouchArea(rect->CanvasRect());
        };
        EXPECT_LE(touch(*bar->buttons[i]).max.y, touch(*bar->buttons[i - 1]).min.y + 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CHFLeftBarLookTest, look::Screens(), look::Name);

}  // namespace
}  // namespace Vornhollow

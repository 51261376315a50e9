/*
 * Makes sure that a falling street element and blinking objects reach their proper end state,
 * whether they run out or are cut off. Frames drives both the sequences and the engine, while
 * PauseKillsEverything kills all motion and then announces it through ScreenProxy. That event is
 * what lets an effect finish its work after its sequence is gone. The tests compare active flags
 * and count leftover copies after both ways.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyStreetElementCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/AnimateStreetElementFallCmd.h"
#include "Vornhollow/Scripts/utils/BlinkGameobjectUtil.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

// Drop-ins and blinks end as they would have ended, also when a pause or a resume kills every sequence and tween
// halfway, as the main-scene root does.
namespace Vornhollow {
namespace {

class EffectsEndState : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        home = &AddBuilding(1, BuildingOperation::RESIDENTS);
        bench = &AddStreetElement(7, MapElementType::BENCH);
        bench->gameObject().transform().SetPosition({5, 0, 5});
        // The copies that fall take their name from this template, which is how Copies finds them.
        bench->prefab = mw::Ref<mw::GameObject>(&mw::GameObject::Create("BenchTemplate"));
        District& district = AddDistrict("First", 1, 1, {home}, {bench});
        District& next = AddDistrict("Next", 2, 2, {});
        LoadCity({home});
        StreetProxy::instance().AddSE(bench);
        LoadDistricts({&district, &next});
    }

    // Sequences have their own update apart from the engine's frame, so a step must call both.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            TSequence::Update();
            mw::Engine::Frame(1.0 / 30, 0, 0, 0);
        }
    }
    static void PauseKillsEverything() {
        TSequence::KillAll();
        mw::Tweens::KillAll();
        // Sent after both kills, so whatever listeners restore can't be overwritten by a sequence
        // or tween still running.
        ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_DESTROYED_TWEENS);
        mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    }
    // Counts root objects in all scenes that bear the template's name, leaving out the template
    // itself.
    std::size_t Copies() const {
        std::size_t copies = 0;
        for (const auto& scene : mw::SceneManager::scenes())
            for (const mw::GameObject* root : scene->RootObjects())
                if (root->name() == "BenchTemplate" && root != bench->prefab.TryGet()) ++copies;
        return copies;
    }

    BuildingReferences* home = nullptr;
    StreetElement* bench = nullptr;
};

TEST_F(EffectsEndState, ABoughtStreetElementShowsOnceItsCopyLandsOrAPauseCutsTheDropShort) {
    for (const bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "pause halfway" : "lands");
        StreetProxy::instance().ActivateStreetElement(true, 7);
        AnimateStreetElementFallCmd().Run(*bench);
        EXPECT_FALSE(bench->ElementIsActive()) << "hidden while its copy falls";
        // Six frames are 0.2 s, still within the fall, so the pause case below really interrupts
        // it.
        Frames(6);
        EXPECT_FALSE(bench->ElementIsActive());
        if (pause) PauseKillsEverything();
        Frames(30);
        EXPECT_TRUE(bench->ElementIsActive()) << "a hidden element could be bought a second time";
        EXPECT_EQ(Copies(), 0u) << "no copy is left in the air";
        // Puts the element back to not bought, so the second pass starts from the same state as
        // the first.
        StreetProxy::instance().ActivateStreetElement(false, 7);
    }
}

TEST_F(EffectsEndState, ABlinkEndsInTheStateItBeganInEvenWhenCutShort) {
    auto& shown = mw::GameObject::Create("Shown");
    auto& hidden = mw::GameObject::Create("Hidden");
    hidden.SetActive(false);
    BlinkGameobjectUtil::Blink({&shown, &hidden});
    Frames(10);
    EXPECT_FALSE(shown.activeSelf()) << "after the first toggle";
    // One toggle has happened, an odd number, so the objects are in the wrong state and must be
    // set back, one to shown and the other to hidden.
    PauseKillsEverything();
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());

    BlinkGameobjectUtil::Blink(shown);
    Frames(10);
    EXPECT_FALSE(shown.activeSelf());
    Frames(80);
    EXPECT_TRUE(shown.activeSelf()) << "eight toggles end where they began";

    auto& symbol = mw::GameObject::Create("Symbol");
    // The Ref turns false once the object is destroyed, while the plain reference would dangle.
    const mw::Ref<mw::GameObject> gone(&symbol);
    BlinkGameobjectUtil::BlinkAndDestroy(symbol);
    Frames(2);
    PauseKillsEverything();
    EXPECT_FALSE(gone) << "a symbol that blinks away is gone after a pause too";
}

TEST_F(EffectsEndState, AKilledBlinkLeavesItsObjectToWhoeverKilledIt) {
    auto& button = mw::GameObject::Create("Button");
    const auto blink = BlinkGameobjectUtil::BlinkShort(button);
    Frames(8);
    blink->Kill();
    // The caller has decided on hidden. A blink killed through its handle must no longer answer
    // the pause event, or it would switch the button on again.
    button.SetActive(false);
    PauseKillsEverything();
    EXPECT_FALSE(button.activeSelf());
}

}  // namespace
}  // namespace Vornhollow

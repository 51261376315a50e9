/*
 * Checks the popups for minions and Santas in the quest test city: which person they show, what
 * they offer and when they open or close by themselves. The tests put people into the city through
 * the people singleton, open a popup or press its button handlers directly, and then read its
 * fields. Popups react to people leaving and to the screen tick, so a moved clock shows only after
 * a tick, while a removed person shows at once. Texts in square brackets are translation keys
 * standing where translated words would be.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/view/popups/people/MinionsDescPopup.h"
#include "Vornhollow/Scripts/view/popups/people/MinionsViewPopup.h"
#include "Vornhollow/Scripts/view/popups/people/SantaInfoPopup.h"
#include "Vornhollow/Scripts/view/popups/people/SantaPopup.h"
#include "Vornhollow/Scripts/view/quest/QuestCityFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace Vornhollow {
namespace {

/// The quest test city with the minion and Santa popups built from their screens; the portrait cameras are left out,
/// since they want a drawing context and these tests are about what the popups say and do.
class MinionsAndSantaPopups : public QuestCityTest {
protected:
    void SetUp() override {
        QuestCityTest::SetUp();
        viewer = MinionsViewPopup::instance.TryGet();
        desc = MinionsDescPopup::instance.TryGet();
        santa = SantaPopup::instance.TryGet();
        // Checked before the pointers are used below. A fatal failure in SetUp also keeps the test
        // body from running with a null popup.
        ASSERT_TRUE(viewer && desc && santa && SantaInfoPopup::instance);
        viewer->pplCamera = {};
        santa->pplCamera = {};
    }
    // Adds a person of the given class and a bare object as the figure. The figure is set before
    // the person is added, so listeners to the addition already find it.
    std::shared_ptr<PeopleData> Walk(const std::string& presClass) {
        auto person = PeopleProxy::GetNewPeopleData(presClass);
        person->presTransform = &mw::GameObject::Create(presClass);
        people.AddPerson(person);
        return person;
    }
    // Stands for the regular screen tick, so a test decides by itself when the popups refresh.
    void Tick() { screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK); }
    static bool Shown(const DefaultPopup* popup) { return popup->content->activeSelf(); }

    PeopleProxy& people = PeopleProxy::instance();
    PlayerProxy& player = PlayerProxy::instance();
    MinionsViewPopup* viewer = nullptr;
    MinionsDescPopup* desc = nullptr;
    SantaPopup* santa = nullptr;
};

TEST_F(MinionsAndSantaPopups, TheViewerCountsTheKindsAtWorkAndSwitchesBetweenThemRoundAndRound) {
    Walk("M_minionFarm");
    viewer->Show(PeopleType::UNDEFINED);
    ASSERT_TRUE(Shown(viewer));
    EXPECT_EQ(viewer->counterText->text(), "1/1");
    EXPECT_EQ(viewer->professionText->text(), "[Quest/profession_minion_gardener]");
    const int gardener = viewer->peopleUid;
    // With a single kind present both directions wrap back to the same minion, so neither press
    // may change the uid.
    viewer->OnButtonRight();
    viewer->OnButtonLeft();
    EXPECT_EQ(viewer->peopleUid, gardener) << "alone, the gardener stays";

    // The builder is added after the gardener and still comes first, so the order goes by kind and
    // not by arrival.
    const auto builder = Walk("M_minionWork");
    viewer->Show(PeopleType::UNDEFINED);
    EXPECT_EQ(viewer->peopleUid, builder->peopleUid()) << "builders come first";
    EXPECT_EQ(viewer->counterText->text(), "1/2");
    viewer->OnButtonRight();
    EXPECT_EQ(viewer->peopleUid, gardener);
    EXPECT_EQ(viewer->counterText->text(), "2/2");
    viewer->OnButtonRight();
    EXPECT_EQ(viewer->peopleUid, builder->peopleUid()) << "from the last back to the first";
    viewer->OnButtonLeft();
    EXPECT_EQ(viewer->peopleUid, gardener) << "and from the first back to the last";
    // Asking for a kind by name goes past the usual order, which would have opened on the builder.
    viewer->Show(PeopleType::MINION_GARDENER);
    EXPECT_EQ(viewer->peopleUid, gardener);
}

TEST_F(MinionsAndSantaPopups, TheViewerCountsDownTheBoosterAndClosesWhenItsMinionGoes) {
    EXPECT_FALSE(Shown(viewer));
    viewer->Show(PeopleType::UNDEFINED);
    EXPECT_FALSE(Shown(viewer)) << "no minion, nothing opens";
    EXPECT_EQ(Count("No minion present on map"), 1);

    BoosterData* booster = player.AddKarmaBoosters(PlayerReward::KARMA_MINION_BUILDER, 1);
    ASSERT_NE(booster, nullptr);
    // The end is set by hand to give the countdown a known length: 90 seconds at first, and 60
    // once the clock has moved on by 30.
    booster->completeTimestamp = kNow + 90;
    const auto builder = Walk("M_minionWork");
    viewer->Show(PeopleType::UNDEFINED);
    EXPECT_EQ(viewer->timeText->text(), PresentationUtil::GetTime(90));
    mw::Time::SetWallClock(kNow + 30);
    // Moving the clock does not redraw the text; the tick does.
    Tick();
    EXPECT_EQ(viewer->timeText->text(), PresentationUtil::GetTime(60));

    // No tick is needed here: the removal itself closes the viewer and sets its uid back to -1.
    people.RemovePerson(builder);
    EXPECT_FALSE(Shown(viewer));
    EXPECT_EQ(viewer->peopleUid, -1);
}

TEST_F(MinionsAndSantaPopups, TheDescriptionSaysWhyNoMinionWalksAndGivesWayToTheViewerOnTheFirstTickOneDoes) {
    desc->Show();
    EXPECT_EQ(desc->desc->text(), "[minions_no_booster]");
    desc->OnCloseButton();
    // A running booster without a minion in the city changes the reason from having no booster to
    // waiting for one to appear.
    player.AddKarmaBoosters(PlayerReward::KARMA_MINION_GARDENER, 1)->completeTimestamp = kNow + 600;
    desc->Show();
    EXPECT_EQ(desc->desc->text(), "[minions_about_to_spawn]");
    // The first tick finds no minion yet, so the description has to stay open.
    Tick();
    EXPECT_TRUE(Shown(desc));

    Walk("M_minionFarm");
    // The gardener alone changes nothing until this tick, which closes the description and opens
    // the viewer in its place.
    Tick();
    EXPECT_FALSE(Shown(desc));
    EXPECT_TRUE(Shown(viewer));

    viewer->OnCloseButton();
    desc->Show();
    EXPECT_FALSE(Shown(desc)) << "with a minion out, the viewer is the one to open";
    EXPECT_EQ(Count("MinionsDescPopup should not open"), 1);
}

TEST_F(MinionsAndSantaPopups, ASantaGivesHisKarmaOnceAndStandsStillUntilThePopupCloses) {
    const auto claus = Walk("M_santa");
    const int uid = claus->peopleUid();
    // The uids are collected in order, so comparing whole lists also catches a second pause or
    // resume and one sent for somebody else.
    std::vector<int> paused, resumed;
    people.StartListening(PeopleProxy::EVENT_PAUSE_PEOPLE,
                          [&](const EventData& ed) { paused.push_back(ed.DataInt()); });
    people.StartListening(PeopleProxy::EVENT_RESUME_PEOPLE,
                          [&](const EventData& ed) { resumed.push_back(ed.DataInt()); });
    const int karma = player.GetKarma();

    santa->Show(uid, *claus->presTransform);
    EXPECT_EQ(santa->nameText->text(), "[People/santa]");
    EXPECT_EQ(santa->buttonKarmaText->text(), "[receive_n_karma]");
    EXPECT_TRUE(santa->buttonKarma->activeSelf());
    EXPECT_TRUE(santa->buttonVid->activeSelf());
    santa->OnButton1();
    // The reward is paid on the press, before the popup closes; the checkmark row then takes the
    // place of the button.
    EXPECT_EQ(player.GetKarma(), karma + QuestProxy::KARMA_REWARD_SANTA);
    EXPECT_EQ(paused, std::vector<int>{uid});
    EXPECT_TRUE(santa->checkmark->activeSelf());
    EXPECT_EQ(santa->checkmarkText->text(), "+10 [karma]");
    EXPECT_FALSE(santa->buttonKarma->activeSelf());
    santa->OnCloseButton();
    EXPECT_EQ(resumed, std::vector<int>{uid});

    // The same Santa is opened again. That he has given is remembered beyond the closing of the
    // popup, so neither button returns and the karma stays as it was.
    santa->Show(uid, *claus->presTransform);
    EXPECT_FALSE(santa->buttonKarma->activeSelf()) << "tapped again, he has nothing more to give";
    EXPECT_FALSE(santa->buttonVid->activeSelf());
    EXPECT_FALSE(santa->checkmark->activeSelf());
    EXPECT_EQ(player.GetKarma(), karma + QuestProxy::KARMA_REWARD_SANTA);

    people.RemovePerson(claus);
    EXPECT_FALSE(Shown(santa)) << "he walked off";
    EXPECT_EQ(santa->currentPeopleUid, -1);
}

TEST_F(MinionsAndSantaPopups, WithoutAVideoTheGemButtonOnlyShakes) {
    const auto claus = Walk("M_santa");
    santa->Show(claus->peopleUid(), *claus->presTransform);
    // The rest of the test means something only while no video is ready, so it stops here
    // otherwise.
    ASSERT_FALSE(player.AdsReady());
    santa->OnButton2();
    EXPECT_TRUE(mw::Tweens::IsTweening(*santa->buttonVid));
    EXPECT_TRUE(santa->buttonVid->activeSelf());
    // No reward may be left pending, or a video watched later could pay out for this press.
    EXPECT_EQ(player.currentVideoReward, PlayerReward::UNDEFINED);

    // The uid after the only walking Santa belongs to nobody, and the figure was never added to
    // the people. The popup has to cope with a missing person by leaving the name empty and the
    // button hidden.
    mw::GameObject& stranger = mw::GameObject::Create("M_santa");
    santa->Show(claus->peopleUid() + 1, stranger);
    EXPECT_FALSE(santa->buttonKarma->activeSelf()) << "a Santa who is not walking gives nothing";
    EXPECT_EQ(santa->nameText->text(), "");
}

TEST_F(MinionsAndSantaPopups, TheSantaInfoNamesBothPresents) {
    auto& info = *SantaInfoPopup::instance;
    info.Show();
    EXPECT_EQ(info.gemValue->text(), "+1 [gem]");
    EXPECT_EQ(info.karmaValue->text(), "+10 [karma]");
    EXPECT_EQ(info.content->transform().localScale(), mw::Vec3(1)) << "its content keeps its own size";
}

}  // namespace
}  // namespace Vornhollow

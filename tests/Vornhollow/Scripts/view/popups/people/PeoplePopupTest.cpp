/*
 * Checks the popup of an ordinary inhabitant from the tap to the closing: which popup a tap leads
 * to, the portrait, donation, hat offer, chat and quest question. A tap runs the same command as
 * in the city, and the tests then call the popup's handlers and read its rows and conversation.
 * Opening, typing and closing send events that hold the person or let them walk on, and the
 * fixture records these in order. What a person has given or been asked is kept outside the popup,
 * so several tests close it and tap again.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/cmd/map/SelectSomethingOnMapCmd.h"
#include "Vornhollow/Scripts/model/cmd/people/ShowPeoplePopupCmd.h"
#include "Vornhollow/Scripts/model/vo/PeopleChatMsg.h"
#include "Vornhollow/Scripts/view/people/PeoplePresentation.h"
#include "Vornhollow/Scripts/view/popups/people/MinionsViewPopup.h"
#include "Vornhollow/Scripts/view/popups/people/PeoplePopup.h"
#include "Vornhollow/Scripts/view/popups/people/SantaPopup.h"
#include "Vornhollow/Scripts/view/popups/quest/PeopleQuestPopup.h"
#include "Vornhollow/Scripts/view/quest/QuestCityFixture.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TextField.h"

namespace Vornhollow {
namespace {

using enum QuestJobType;

// An unbound row counts as not shown. A negative check alone would therefore pass on a missing
// row, so the tests also expect most rows to be visible at some point.
bool Shown(const mw::Ref<mw::GameObject>& row) { return row && row->activeSelf(); }

/// Server log lines of the action "showpeople", which carries no data.
std::size_t ShowPeopleLines() {
    // Matches the end of the line, so an entry of the same action that carried data after the name
    // would not be counted.
    return std::ranges::count_if(LogProxy::instance().ldata->newMsg,
                                 [](const std::string& line) { return line.ends_with(";showpeople>"); });
}

class PeoplePopupTest : public QuestCityTest {
protected:
    void SetUp() override {
        QuestCityTest::SetUp();
        LogProxy::instance().ReadData();
        BuildingProxy::instance().ActivateBuilding(1);  // a city without buildings takes no donation
        popup = PeoplePopup::instance.TryGet();
        ASSERT_NE(popup, nullptr);
        // Three events are written into one list, so a test can check their order and not just
        // their number.
        people.StartListening(PeopleProxy::EVENT_PAUSE_PEOPLE,
                              [this](const EventData&) { walking.push_back("paused"); });
        people.StartListening(PeopleProxy::EVENT_STOP_PEOPLE,
                              [this](const EventData&) { walking.push_back("stopped"); });
        people.StartListening(PeopleProxy::EVENT_RESUME_PEOPLE,
                              [this](const EventData&) { walking.push_back("resumed"); });
    }
    /// A person of `presClass` walking in the city, with a figure.
    std::shared_ptr<PeopleData> Person(const std::string& presClass = "M_civilian_01") {
        auto person = PeopleProxy::GetNewPeopleData(presClass);
        // The scene owns the figure and the person only points to it, so it stays valid until the
        // object is destroyed or the scene is reset.
        person->presTransform = &mw::GameObject::Create(presClass);
        people.AddPerson(person);
        return person;
    }
    /// A tap on the person, as the city hands it over.
    void Tap(const std::shared_ptr<PeopleData>& person) {
        ShowPeoplePopupCmd().Run(person);
        // One frame lets the freshly opened popup update before the checks.
        Frame();
    }
    bool Open() const { return popup->content->activeSelf(); }
    std::string Output() const { return popup->peopleOutputText->text(); }
    void UnlockChat() {
        // One district is open from the start; these two bring the count to the three that the
        // chat needs.
        for (int uid : {2, 3}) DistrictProxy::instance().UnlockDistrict(uid, false);
    }
    void Chat(const std::string& event, const std::string& name, const std::string& msg) {
        // An error carries only the person's name, so the message is ignored for this event.
        if (event == "error") return popup->OnChatMsgError(EventData(std::any(name)));
        const EventData ed(std::any(std::make_shared<PeopleChatMsg>(PeopleChatMsg{name, msg})));
        // Any event name other than "error" and "start" ends up as a loaded message, so a misspelt
        // one would not be noticed here.
        event == "start" ? popup->OnStartLoadChatMsg(ed) : popup->OnChatMsgLoaded(ed);
    }

    PeopleProxy& people = PeopleProxy::instance();
    PlayerProxy& player = PlayerProxy::instance();
    PeoplePopup* popup = nullptr;
    std::vector<std::string> walking;
};

TEST_F(PeoplePopupTest, ATapOpensThePopupThatFitsThePersonAndTheQuestJob) {
    const auto doctor = Person("M_doctor_01");
    Tap(doctor);
    EXPECT_TRUE(Open()) << "a doctor without the select-doctor job is an inhabitant like any other";
    EXPECT_EQ(people.currentlySelectedPeopleUid, doctor->peopleUid());
    EXPECT_EQ(ShowPeopleLines(), 1u);
    // Closed first, so that the next tap shows which popup it opens by itself.
    popup->OnCloseButton();
    EXPECT_FALSE(Open());

    QuestJob job(SELECT_DOCTOR_FOR_JOB);
    job.AddTask(QuestElementType::DOCTORSTUFF, -1);
    quests.SetNewCurrentQuest("Quest_Doctor", job, QuestInfo{});
    // The same doctor is tapped as before; only the current job differs, and it leads to the quest
    // popup.
    Tap(doctor);
    EXPECT_FALSE(Open());
    ASSERT_TRUE(PeopleQuestPopup::instance);
    EXPECT_TRUE(PeopleQuestPopup::instance->content->activeSelf()) << "the job waits for this doctor";
    EXPECT_EQ(PeopleQuestPopup::instance->subject, QuestElementType::DOCTORSTUFF);
    // Still the one line from the first tap: the quest popup does not log this action.
    EXPECT_EQ(ShowPeopleLines(), 1u);
}

TEST_F(PeoplePopupTest, SantaAndTheMinionsHaveTheirOwnPopups) {
    Tap(Person("M_santa_01"));
    EXPECT_FALSE(Open());
    ASSERT_TRUE(SantaPopup::instance);
    EXPECT_TRUE(SantaPopup::instance->content->activeSelf());
    Tap(Person("M_minionWork_01"));
    EXPECT_FALSE(Open());
    ASSERT_TRUE(MinionsViewPopup::instance);
    EXPECT_TRUE(MinionsViewPopup::instance->content->activeSelf());
    // Neither of the special popups writes the log line, which belongs to the ordinary one.
    EXPECT_EQ(ShowPeopleLines(), 0u);
}

TEST_F(PeoplePopupTest, ATapOnAPartOfAFigureOpensItsPersonsPopup) {
    const auto person = Person();
    mw::GameObject& figure = *person->presTransform;
    figure.AddComponent<PeoplePresentation>().data = person;
    // The arm has no presentation of its own, so the command has to climb to the parent to find
    // the person.
    mw::GameObject& arm = mw::GameObject::Create("Arm", &figure);
    auto& building = *firstBuildings[0];
    // The building comes first in the list of hits, so picking simply the first would open the
    // wrong thing.
    SelectSomethingOnMapCmd().Run({mw::Ref<mw::GameObject>(&building.gameObject()), mw::Ref<mw::GameObject>(&arm)});
    Frame();
    EXPECT_TRUE(Open()) << "a person in front of a building or behind it wins over the building";
    EXPECT_EQ(popup->currentPeopleUid, person->peopleUid());
}

TEST_F(PeoplePopupTest, ThePortraitLivesOnlyWhileThePopupShowsItsPerson) {
    const auto person = Person();
    Tap(person);
    // A weak pointer watches the picture without keeping it alive; a shared one would make the
    // later check for its release fail.
    const std::weak_ptr<const mw::RenderTexture> picture = popup->peopleImg->picture();
    ASSERT_FALSE(picture.expired());
    EXPECT_TRUE(popup->pplCamera->enabled());
    EXPECT_EQ(popup->pplCamera->targetTexture->width(), PopupPortrait::PIXELS);
    const mw::Vec3 before = popup->pplCamera->transform().position();
    Seconds(1);
    EXPECT_NE(popup->pplCamera->transform().position(), before) << "the camera circles the person";

    // Removing the person closes the popup without a press on the close button. No resume may
    // follow, since the uid no longer names anybody.
    people.RemovePerson(person);
    EXPECT_FALSE(Open()) << "the person left, and the popup with them";
    EXPECT_FALSE(popup->pplCamera->enabled());
    EXPECT_TRUE(picture.expired()) << "the picture is freed once nobody shows it";
    EXPECT_EQ(std::ranges::count(walking, "resumed"), 0) << "nobody is left to walk on";
}

TEST_F(PeoplePopupTest, ADonationIsPaidOnceAndThanksOnEveryLaterOpening) {
    const auto person = Person();
    player.ChangeCurrency(1000000, Currency::SOFT);
    Tap(person);
    ASSERT_TRUE(Shown(popup->karmaButton));
    EXPECT_FALSE(Shown(popup->checkmarkRow));
    // Copied before paying, so the costs compared below are those of the offer that was shown.
    const DonationValue offer = popup->donationValue;
    EXPECT_EQ(popup->karmaButtonTitle->text(),
              std::to_string(offer.min) + " - " + std::to_string(offer.max) + " [karma]");
    const float cash = player.SoftCurrency();
    const int karma = player.GetKarma();

    // Pressed twice in a row, as a hasty player would. The second press must find the donation
    // already made and take nothing.
    popup->OnDonateButtonSmall();
    popup->OnDonateButtonSmall();
    EXPECT_EQ(player.SoftCurrency(), cash - offer.costs.value) << "paid once";
    EXPECT_GT(player.GetKarma(), karma);
    const int karmaAfter = player.GetKarma();
    EXPECT_FALSE(Shown(popup->karmaButton));
    EXPECT_TRUE(Shown(popup->checkmarkRow));
    // The thanks is read from the people and not from the popup, so the next checks prove that it
    // arrives in the text. A missing saying throws here.
    const std::string thanks = people.GetPeopleSaying(person->peopleUid()).value();
    // The answer is typed out over time, and ten seconds leave enough for the whole of it to
    // appear.
    Seconds(10);
    EXPECT_NE(Output().find("[People/male_"), std::string::npos) << Output();
    EXPECT_NE(Output().find(thanks), std::string::npos) << "the thanks is typed out: " << Output();

    popup->OnCloseButton();
    Tap(person);
    EXPECT_TRUE(Shown(popup->checkmarkRow)) << "the person remembers the gift while the city stays loaded";
    EXPECT_FALSE(Shown(popup->karmaButton));
    // Calls the donation itself although its button is hidden, so the person's own record has to
    // stop it and not only the missing button.
    popup->DonateButton();
    EXPECT_EQ(player.GetKarma(), karmaAfter);
}

TEST_F(PeoplePopupTest, TooLittleCashForADonationChangesNothing) {
    const auto person = Person();
    // Taking away exactly what the player owns leaves nothing, so any offer with a price is too
    // dear.
    player.ChangeCurrency(-player.SoftCurrency(), Currency::SOFT);
    Tap(person);
    const int karma = player.GetKarma();
    popup->DonateButton();
    EXPECT_EQ(player.GetKarma(), karma);
    EXPECT_TRUE(Shown(popup->karmaButton));
    // Had the person been marked as a giver's friend in spite of the failed payment, the offer
    // would be lost for good.
    EXPECT_FALSE(people.GetReceivedDonation(person->peopleUid()));
}

TEST_F(PeoplePopupTest, TheGemForAHatFromTheOfferIsTakenOnce) {
    const auto person = Person();
    // The hat and the offer are two separate marks on the person; both are needed for the gem row
    // and both have to be cleared when the gem is taken.
    person->hatData = HatPresentationData{.name = "Hat_Cap"};
    person->hatOffer = true;
    Tap(person);
    ASSERT_TRUE(Shown(popup->offerButton));
    EXPECT_FALSE(Shown(popup->karmaButton)) << "the hat's gem is all the row offers";
    const float gems = player.HardCurrency();

    popup->OnOfferButton();
    // By the second press the hat is gone, so only one gem may be added.
    popup->OnOfferButton();
    EXPECT_EQ(player.HardCurrency(), gems + 1);
    EXPECT_FALSE(person->hatData);
    EXPECT_FALSE(person->hatOffer);
    EXPECT_TRUE(Shown(popup->checkmarkRow));
    EXPECT_NE(popup->conversation().find("[People/hat_offer_response]"), std::string::npos);

    popup->OnCloseButton();
    Tap(person);
    EXPECT_FALSE(Shown(popup->offerButton)) << "the hat is gone, and the donation is offered again";
    EXPECT_TRUE(Shown(popup->karmaButton));
}

TEST_F(PeoplePopupTest, TheChatOpensWithThreeDistrictsAndComesBackAfterAnError) {
    const auto person = Person();
    Tap(person);
    EXPECT_TRUE(Shown(popup->lockedChatRow)) << "one district is open";
    EXPECT_FALSE(Shown(popup->chatRow));
    popup->OnCloseButton();

    UnlockChat();
    Tap(person);
    ASSERT_TRUE(Shown(popup->chatRow));
    EXPECT_FALSE(Shown(popup->lockedChatRow));
    EXPECT_EQ(popup->chatInputText->characterLimit, PeoplePopup::CHAT_INPUT_LIMIT);
    // Three characters with the spaces, but only one that counts. The text stays in the field
    // because it was not sent.
    popup->chatInputText->SetText(" a ");
    popup->OnEnterText();
    EXPECT_EQ(popup->chatInputText->text(), " a ") << "one character is not worth sending";

    const std::string name = popup->peopleName;
    // Chat events reach the popup for any person, so it has to compare the name and leave its own
    // rows alone when another is meant.
    Chat("start", "Someone else", "You> hi");
    EXPECT_TRUE(Shown(popup->chatRow)) << "another person's chat";
    Chat("start", name, "You> hello");
    EXPECT_FALSE(Shown(popup->chatRow));
    EXPECT_TRUE(Shown(popup->progressLoadRow));
    // The conversation is typed out as well, so the line and the typing placeholder are looked for
    // only after a second.
    Seconds(1);
    EXPECT_NE(popup->conversation().find("You> hello\n"), std::string::npos);
    EXPECT_NE(popup->conversation().find(PeoplePopup::TYPING_PLACEHOLDER), std::string::npos);
    // The error ends the waiting and brings back the input row; without that the chat would be
    // stuck until the popup is opened again.
    Chat("error", name, "");
    EXPECT_FALSE(Shown(popup->progressLoadRow));
    EXPECT_TRUE(Shown(popup->chatRow)) << "the player may try again";

    Chat("start", name, "You> again");
    Seconds(1);
    Chat("loaded", name, "Bruno> Hello to you!");
    // The placeholder has to give way to the answer and must not stay in the conversation above
    // it.
    EXPECT_EQ(popup->conversation().find(PeoplePopup::TYPING_PLACEHOLDER), std::string::npos);
    EXPECT_NE(popup->conversation().find("Bruno> Hello to you!\n"), std::string::npos);
    EXPECT_TRUE(Shown(popup->chatRow));
}

TEST_F(PeoplePopupTest, ATalkJobAsksEachPersonOnce) {
    QuestJob job(TALK_TO_PEOPLE_ABOUT_MARATHON_ACCEPT);
    // Two tasks keep the job open after the first answer. When the row is missing on the second
    // tap, that is because this person was asked and not because the job is done.
    job.AddTask(QuestElementType::ANY, -1);
    job.AddTask(QuestElementType::ANY, -1);
    quests.SetNewCurrentQuest("Quest_Marathon", job, QuestInfo{});
    UnlockChat();
    const auto person = Person();
    Tap(person);
    ASSERT_TRUE(Shown(popup->questRow));
    EXPECT_FALSE(Shown(popup->chatRow)) << "the question takes the chat's place";
    EXPECT_EQ(popup->askText->text(), "[Quest/people_ask_marathon]");

    popup->OnQuestSayingButton();
    EXPECT_EQ(quests.CurrentQuestJob()->CountCompletedTasks(), 1);
    // Compared as a whole, so at this moment the conversation holds the question and nothing of
    // the reply.
    EXPECT_EQ(popup->conversation(), "[you]> [Quest/people_ask_marathon]\n");
    EXPECT_FALSE(Shown(popup->questRow));
    // The reply follows after a short pause, so time has to pass before it can be found.
    Seconds(1.2);
    EXPECT_NE(popup->conversation().find("> [Quest/people_reply_accept_marathon]\n"), std::string::npos);
    popup->OnCloseButton();

    Tap(person);
    EXPECT_FALSE(Shown(popup->questRow)) << "asked already";
}

TEST_F(PeoplePopupTest, ThePersonStandsWhileThePlayerTypesAndWalksOnWhenThePopupCloses) {
    UnlockChat();
    const auto person = Person();
    Tap(person);
    // Forgets the events of opening, so the list holds only what typing and closing send.
    walking.clear();
    popup->chatInputText->Focus();
    // The popup notices the focus while frames run, so its flags are checked only after two of
    // them.
    Frame();
    Frame();
    EXPECT_TRUE(popup->isDoingTextInput);
    EXPECT_FALSE(popup->doRotateCam);
    popup->chatInputText->Blur();
    Frame();
    EXPECT_FALSE(popup->isDoingTextInput);
    popup->OnCloseButton();
    // The person is stopped for typing, goes back to the paused state of an open popup when the
    // field loses focus, and walks on only after closing.
    EXPECT_EQ(walking, (std::vector<std::string>{"stopped", "paused", "resumed"}));
}

}  // namespace
}  // namespace Vornhollow

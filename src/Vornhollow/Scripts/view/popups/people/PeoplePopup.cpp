/*
 * Runs the window for talking to one person of the city: sayings typed letter by letter,
 * donations, hat offers and quest questions. Show stores the person and then fills the rows; Hide
 * clears that state, and a currentPeopleUid of -1 means nobody is shown. conversation_ holds the
 * full text even while the label still catches up, so Append and TypeOut finish running typing
 * before they add a line. Donation and removal events arrive through the listeners set in Listen.
 * KeyboardObserver reports text focus, which raises the popup and stops the portrait's orbit.
 */
#include "Vornhollow/Scripts/view/popups/people/PeoplePopup.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/cmd/economy/DonateCmd.h"
#include "Vornhollow/Scripts/model/cmd/people/CollectHatRewardCmd.h"
#include "Vornhollow/Scripts/model/vo/PeopleChatMsg.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/people/PeoplePresentation.h"
#include "Vornhollow/Scripts/view/popups/people/KeyboardObserver.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Utf8.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(PeoplePopup);

namespace {

using enum QuestJobType;

constexpr int kBenchSayings = 10;
constexpr float kCheckmarkAppearSeconds = 0.4f;

// Both members are translation keys, turned into text only when the row is shown or the question
// is asked.
struct TalkJob {
    const char* ask;
    const char* reply;
};

/// The talk-to-people jobs: what the player asks and what the person answers.
const std::map<QuestJobType, TalkJob>& TalkJobs() {
    // Built once and returned by reference, so iterators from separate TalkJobs() calls belong to
    // the same map and may be compared with its end().
    static const std::map<QuestJobType, TalkJob> jobs{
        {TALK_TO_PEOPLE_ABOUT_ADOPTING_DOGS_REJECT, {"Quest/people_ask_adopt_dog", "Quest/people_reply_reject_dog"}},
        {TALK_TO_PEOPLE_ABOUT_ADOPTING_DOGS_ACCEPT, {"Quest/people_ask_adopt_dog", "Quest/people_reply_accept_dog"}},
        {TALK_TO_PEOPLE_ABOUT_PETITION1_REJECT, {"Quest/people_ask_petition1", "Quest/people_reply_reject_petition1"}},
        {TALK_TO_PEOPLE_ABOUT_PETITION1_ACCEPT, {"Quest/people_ask_petition1", "Quest/people_reply_accept_petition1"}},
        {TALK_TO_PEOPLE_ABOUT_MARATHON_REJECT, {"Quest/people_ask_marathon", "Quest/people_reply_reject_marathon"}},
        {TALK_TO_PEOPLE_ABOUT_MARATHON_ACCEPT, {"Quest/people_ask_marathon", "Quest/people_reply_accept_marathon"}},
        {TALK_TO_PEOPLE_ABOUT_HAT_REJECT, {"Quest/people_ask_hat", "Quest/people_reply_reject_hat"}},
        {TALK_TO_PEOPLE_ABOUT_HAT_ACCEPT, {"Quest/people_ask_hat", "Quest/people_reply_accept_hat"}},
    };
    return jobs;
}

// Hat jobs need telling apart because ShowQuestRow does not offer them for a person with a
// predefined hat.
bool IsHatJob(QuestJobType type) {
    return type == TALK_TO_PEOPLE_ABOUT_HAT_REJECT || type == TALK_TO_PEOPLE_ABOUT_HAT_ACCEPT;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has no first character to keep and returns here. Otherwise "  hi \n" has first 2
    // and last 3, so 3 - 2 + 1 = 2 characters remain.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// Chats open with three unlocked districts, or everywhere once a second city is unlocked.
int DistrictsUntilChat() {
    if (PlayerProxy::instance().GetTotalCitiesUnlocked() > 1) return 0;
    const int unlocked = static_cast<int>(DistrictProxy::instance().GetUnlockedDistrictsUids().size());
    // Clamped at 0, because ShowChatLock opens the chat row only when the missing number is
    // exactly 0; further unlocked districts must not make it negative.
    return std::max(0, PeoplePopup::CHAT_UNLOCK_DISTRICTS - unlocked);
}

// Equal bounds collapse to one number: 5 and 5 give "5 karma", while 3 and 7 give "3 - 7 karma",
// with the word translated.
std::string KarmaRange(const DonationValue& dv) {
    const std::string karma = PresentationUtil::Trans("karma");
    if (dv.min == dv.max) return std::to_string(dv.min) + " " + karma;
    return std::to_string(dv.min) + " - " + std::to_string(dv.max) + " " + karma;
}

// Used for both the offer button and the check mark, so the promised and the confirmed gems read
// the same.
std::string HatGem() {
    return "+" + std::to_string(BalanceGlobals::GEMS_FOR_HAT_OFFER) + " " + PresentationUtil::Trans("gem");
}

}  // namespace

void PeoplePopup::OnStarted() {
    portrait.Attach(pplCamera);
    // The observer is added only when the content has none, and it gets a reference back to this
    // popup because its Update does nothing without one.
    if (auto* shown = content.TryGet(); shown && !shown->GetComponent<KeyboardObserver>())
        shown->AddComponent<KeyboardObserver>().popup = mw::Ref<PeoplePopup>(this);
}

// Forwards the presentation's shared data, so both overloads run the same checks and setup.
void PeoplePopup::Show(PeoplePresentation& pres, const DonationValue& dv) { Show(pres.data, dv); }

void PeoplePopup::Show(const std::shared_ptr<PeopleData>& person, const DonationValue& dv) {
    auto* figure = person ? person->presTransform.TryGet() : nullptr;
    // Without a figure there is nothing for the portrait to film, so the call ends before the
    // popup opens or any state changes.
    if (!figure) return mw::Log::Error("PeoplePopup no figure to show");
    DefaultPopup::Show();
    auto& people = PeopleProxy::instance();
    person_ = person;
    // The uid, name and donation value are set before the rows are filled, since the row methods
    // and Prefix read these members and take no arguments.
    currentPeopleUid = person->peopleUid();
    peopleName = people.GetPeopleName(currentPeopleUid).value_or("");
    donationValue = dv;
    peopleTrans = figure;
    doRotateCam = true;
    portrait.Show(pplCamera, peopleImg, *figure);
    widget::Show(peopleNameText, peopleName);
    widget::Show(chatSendButtonText, PresentationUtil::Trans("chat_send"));
    Listen(true);

    // The order matters. UpdateBottomRow may replace the plain name set above with the found-cash
    // line, and ShowQuestRow, called last, may hide the chat rows that ShowChatLock has just
    // shown.
    ShowChatLock();
    UpdateBottomRow();
    ShowConversation();
    // TODO(ChatProxy): while ChatProxy::instance().IsLoading(peopleName), show progressLoadRow and hide chatRow.
    ShowQuestRow();
}

// Exactly one of the locked row and the chat row is shown. With chat open, the input is also
// emptied, so a line typed for an earlier person does not carry over.
void PeoplePopup::ShowChatLock() {
    const int missing = DistrictsUntilChat();
    widget::Show(lockedChatRow, missing > 0);
    widget::Show(chatRow, missing == 0);
    widget::Show(progressLoadRow, false);
    if (missing > 0) return widget::Show(lockedChatText, PresentationUtil::Trans("locked_chat", missing));
    if (auto* input = chatInputText.TryGet()) {
        input->characterLimit = CHAT_INPUT_LIMIT;
        input->SetText("");
    }
    widget::Show(chatInputTextPlaceholder, PresentationUtil::Trans("enter_text_english"));
}

void PeoplePopup::ShowConversation() {
    ShowText(conversation_ = {});
    // TODO(ChatProxy): when ChatProxy::instance().GetMessages(peopleName) holds more than one line, show them all
    //   (each + "\n") and scroll to the bottom instead of the saying.
    auto& people = PeopleProxy::instance();
    // During the tutorial a numbered bench saying is drawn at random; otherwise the person's own
    // saying is used, or an empty one if there is none.
    const std::string saying =
        QuestProxy::instance().IsInTutorial()
            ? PresentationUtil::Trans("People/BENCH_saying_" + std::to_string(RandomUtils::Range(0, kBenchSayings)))
            : people.GetPeopleSaying(currentPeopleUid).value_or("");
    TypeOut(Prefix() + saying + "\n");
}

void PeoplePopup::ShowQuestRow() {
    auto& quests = QuestProxy::instance();
    const QuestJob* job = quests.CurrentQuestJob();
    // With no current job this is the end iterator, which makes ask false below, so talk is
    // dereferenced only when a talk job was found.
    const auto talk = job ? TalkJobs().find(job->type) : TalkJobs().end();
    // OnQuestSayingButton adds each person it has asked to this list, which keeps the row from
    // being offered for them again.
    const bool asked = std::ranges::find(quests.ExcludePeopleUids, currentPeopleUid) != quests.ExcludePeopleUids.end();
    // Fails only for a hat job and a person with a predefined hat; for the other talk jobs the hat
    // plays no part.
    const bool hatWanted = !job || !IsHatJob(job->type) || !(person_ && person_->presHasPredefinedHat);
    const bool ask = talk != TalkJobs().end() && !asked && hatWanted;
    widget::Show(questRow, ask);
    if (!ask) return;
    widget::Show(chatRow, false);
    widget::Show(lockedChatRow, false);
    widget::Show(askText, PresentationUtil::Trans(talk->second.ask));
    widget::Show(askButtonText, PresentationUtil::Trans("Quest/say"));
}

// Picks one of three states in order of priority: a hat offer, a donation already received, or the
// donate button. All three are hidden first, so nothing stays visible from the previous person.
void PeoplePopup::UpdateBottomRow() {
    widget::Show(offerButton, false);
    widget::Show(checkmarkRow, false);
    widget::Show(karmaButton, false);
    if (person_ && person_->hatOffer && person_->hatData) {
        widget::Show(offerButton, true);
        widget::Show(offerButtonTitle, HatGem());
        widget::Show(offerButtonValue, PresentationUtil::Trans("remove_hat"));
        return;
    }
    if (const auto received = PeopleProxy::instance().GetReceivedDonation(currentPeopleUid))
        return ShowDonated(*received);
    widget::Show(karmaButton, true);
    widget::Show(karmaButtonTitle, KarmaRange(donationValue));
    widget::Show(karmaButtonValue,
                 PresentationUtil::Trans("donate") + " " + PresentationUtil::Currency(donationValue.costs));
}

// Shared by UpdateBottomRow, for a donation made earlier, and OnDonationReceived, for a new one.
// The check mark shows the karma actually given, where the button showed a range.
void PeoplePopup::ShowDonated(const DonationValue& received) {
    widget::Show(karmaButton, false);
    widget::Show(checkmarkRow, true);
    widget::Show(peopleNameText,
                 PresentationUtil::Trans("found_cash", peopleName, PresentationUtil::Currency(received.costs)));
    widget::Show(checkmarkText, "+" + std::to_string(received.actual) + " " + PresentationUtil::Trans("karma"));
}

std::string PeoplePopup::Prefix() const {
    if (peopleName.empty()) return "> ";
    // Only the first word is used: "First Last" gives "First> ". Without a space, find returns
    // npos and substr keeps the whole name.
    return peopleName.substr(0, peopleName.find(' ')) + "> ";
}

// Only starts the donation. The row changes in OnDonationReceived, once the event for this person
// arrives.
void PeoplePopup::DonateButton() {
    SoundProxy::instance().PlayButton();
    if (!PlayerProxy::instance().CanAfford(donationValue.costs)) {
        Shake(donationValue.costs.type);
        PopupToast(donationValue.costs.type);
        return;
    }
    DonateCmd().Run(currentPeopleUid, donationValue);
}

void PeoplePopup::OnDonationReceived(const EventData& ed) {
    const auto& received = ed.Get<DonationValue>();
    // The event is sent for donations to other people too, so the uid decides whether it concerns
    // this window.
    if (received.peopleUid != currentPeopleUid) return;
    ShowDonated(received);
    if (auto* name = peopleNameText.TryGet()) name->SetText(name->text() + " ");
    if (auto* icon = checkmarkIcon.TryGet()) {
        // The icon starts almost invisible and grows to full size; OutBack overshoots a little
        // before it settles.
        icon->transform().SetLocalScale({0.01f, 0.01f, 1});
        mw::Tweens::Scale(checkmarkIcon, mw::Vec3(1), kCheckmarkAppearSeconds).SetEase(mw::Ease::OutBack);
    }
    // The donation has just made the thanks for the cash this person's saying.
    const std::string saying = PeopleProxy::instance().GetPeopleSaying(currentPeopleUid).value_or("");
    // A person without a saying answers with a random one, so the reply is not left blank.
    TypeOut(Prefix() + (saying.empty() ? PeopleProxy::GetRandomSaying() : saying) + "\n");
}

void PeoplePopup::OnOfferButton() {
    if (!person_ || !person_->hatOffer) return;
    widget::Show(karmaButton, false);
    widget::Show(offerButton, false);
    widget::Show(checkmarkRow, true);
    widget::Show(checkmarkText, HatGem());
    // Append also finishes a saying that is still being typed, so the answer lands below the
    // complete line.
    Append(Prefix() + PresentationUtil::Trans("People/hat_offer_response") + "\n");
    CollectHatRewardCmd().Run(currentPeopleUid);
}

void PeoplePopup::OnQuestSayingButton() {
    SoundProxy::instance().PlayButton();
    auto& quests = QuestProxy::instance();
    QuestJob* job = quests.CurrentQuestJob();
    // The current job can change while the row is visible, so it is looked up again, and a job
    // that is gone or no longer about talking just hides the row.
    if (!job) return widget::Show(questRow, false);
    const auto talk = TalkJobs().find(job->type);
    if (talk == TalkJobs().end()) return widget::Show(questRow, false);
    // Type, subject and both texts are read before CompleteTask, which may change the quest state;
    // job and task are not used after it.
    const QuestJobType type = job->type;
    const QuestTask* task = job->GetUncompletedTask();
    const QuestElementType subject = task ? task->questTaskSubject : QuestElementType::ANY;
    const std::string ask = PresentationUtil::Trans(talk->second.ask);
    const std::string reply = PresentationUtil::Trans(talk->second.reply);
    quests.CompleteTask(type, subject, currentPeopleUid);

    // Stops the running letters, which would otherwise write the old saying over the question. The
    // question then replaces the whole conversation instead of being added to it.
    FinishTyping();
    ShowText(conversation_ = PresentationUtil::Trans("you") + "> " + ask + "\n");
    // The reply is captured by value because it is needed after this method has returned.
    After(REPLY_DELAY_SECONDS, [reply](PeoplePopup& popup) { popup.Append(popup.Prefix() + reply + "\n"); });
    quests.ExcludePeopleUids.push_back(currentPeopleUid);
    PeopleProxy::instance().PausePeople(currentPeopleUid);
    widget::Show(questRow, false);
}

void PeoplePopup::OnEnterText() {
    auto* input = chatInputText.TryGet();
    if (!input) return;
    const std::string line = Trimmed(input->text());
    // Length is taken after trimming, so a blank or one-letter line returns here and stays in the
    // field.
    if (mw::Utf8::Length(line) <= 1) return;
    // TODO(ChatProxy): nothing is sent while ChatProxy::instance().IsLoading(peopleName).
    // TODO(ChatProxy): SendChatMsgCmd().Run(currentPeopleUid, line);
    input->SetText("");
}

void PeoplePopup::OnUnlockDistrictButton() {
    auto& districts = DistrictProxy::instance();
    for (const DistrictData& data : districts.GetDistrictDataList()) {
        // Only the first locked district in the list is focused; the loop stops there even if no
        // District object exists for it. The popup closes in each case to clear the view.
        if (!data.isLocked) continue;
        if (District* district = districts.GetDistrictByUid(data.uid)) {
            const mw::Vec3 centre = district->GetCenterPos();
            ScreenProxy::instance().FocusCamOn(centre.x, centre.y, centre.z);
        }
        break;
    }
    Hide();
}

void PeoplePopup::BeginTextInput() {
    // KeyboardObserver calls this on each Update while a text field has focus. Without the flag
    // the sound would repeat and the height would be measured again after the lower edge had
    // moved.
    if (isDoingTextInput) return;
    isDoingTextInput = true;
    SoundProxy::instance().PlayButton();  // the press that focused the input
    if (auto* rect = content.TryGet() ? content->GetComponent<mw::RectTransform>() : nullptr) {
        // No host tells the keyboard's height yet, so the popup rises by half its own.
        const float keyboard = 0;
        // With a height of 800 and no keyboard height, the lower edge rises by max(400, 0) = 400.
        rect->SetOffsetMin({rect->offsetMin().x, std::max(rect->rect().Size().y / 2, keyboard)});
    }
    PeopleProxy::instance().StopPeople(currentPeopleUid);
    doRotateCam = false;
    portrait.SetOrbiting(false);
}

// Called on each Update without focus and also from Hide, so the flag limits the work to the
// moment input really ends. It mirrors BeginTextInput: the lower edge returns to 0, the person
// goes from stopped to paused and the portrait orbits again.
void PeoplePopup::EndTextInput() {
    if (!isDoingTextInput) return;
    isDoingTextInput = false;
    if (auto* rect = content.TryGet() ? content->GetComponent<mw::RectTransform>() : nullptr)
        rect->SetOffsetMin({rect->offsetMin().x, 0});
    PeopleProxy::instance().PausePeople(currentPeopleUid);
    doRotateCam = true;
    portrait.SetOrbiting(true);
}

void PeoplePopup::OnStartLoadChatMsg(const EventData& ed) {
    const auto& msg = ed.DataRecord<PeopleChatMsg>();
    // Chat messages are matched by name, not uid, because the record carries the name of the
    // person.
    if (!msg || msg->peopleName != peopleName) return;
    Append(msg->msg + "\n");
    widget::Show(progressLoadRow, true);
    widget::Show(chatRow, false);
    After(TYPING_PLACEHOLDER_DELAY_SECONDS,
          [](PeoplePopup& popup) { popup.Append(popup.Prefix() + TYPING_PLACEHOLDER + "\n"); });
}

void PeoplePopup::OnChatMsgLoaded(const EventData& ed) {
    const auto& msg = ed.DataRecord<PeopleChatMsg>();
    if (!msg || msg->peopleName != peopleName) return;
    Append(msg->msg + "\n");
    const std::string placeholder = Prefix() + TYPING_PLACEHOLDER + "\n";
    // Removes each copy of the placeholder, not just the first, and searches afresh after each
    // erase because the text has shifted.
    for (auto at = conversation_.find(placeholder); at != std::string::npos; at = conversation_.find(placeholder))
        conversation_.erase(at, placeholder.size());
    ShowText(conversation_);
    widget::Show(progressLoadRow, false);
    widget::Show(chatRow, true);
}

void PeoplePopup::OnChatMsgError(const EventData& ed) {
    if (ed.DataString() != peopleName) return;
    widget::Show(progressLoadRow, false);
    // The input row comes back, so that the player can try again.
    widget::Show(chatRow, true);
}

// Typing must end first: its next step would overwrite the label with its own partial text and
// hide the new line.
void PeoplePopup::Append(const std::string& line) {
    FinishTyping();
    // TODO(ChatProxy): past CONVERSATION_LIMIT characters, rebuild the text from ChatProxy::instance().GetMessages.
    conversation_ += line;
    ShowText(conversation_);
    ScrollToBottomSoon();
}

// The whole line joins conversation_ at once and only the label lags behind. That lets
// FinishTyping complete the line at any moment by showing conversation_.
void PeoplePopup::TypeOut(const std::string& line) {
    FinishTyping();
    const std::size_t from = conversation_.size();
    conversation_ += line;
    // Decoded to code points so that a step adds a whole character; a two-byte letter such as "é"
    // would otherwise be cut in half for one step.
    const auto letters = std::make_shared<std::u32string>(mw::Utf8::Decode(line));
    if (letters->empty()) return;
    // Begins with the text that was there before, so earlier lines stay visible. Text and position
    // sit behind shared pointers because the callback cannot change its own captured copies, yet
    // each loop continues from the last.
    auto shown = std::make_shared<std::string>(conversation_.substr(0, from));
    const auto next = std::make_shared<std::size_t>(0);
    const mw::Ref<PeoplePopup> self(this);
    // One loop per character: "Hi" and its line break take three. The address of conversation_
    // serves as the id, which ties the typing to this popup and lets FinishTyping find it.
    TSequence::Sequence()
        ->SetId(&conversation_)
        .SetDelay(TYPE_STEP_SECONDS)
        .SetLoops(static_cast<int>(letters->size()))
        .AppendCallback([self, letters, shown, next] {
            auto* popup = self.TryGet();
            // The popup is resolved anew at each step, since it may be gone before the last
            // letter.
            if (!popup || *next >= letters->size()) return;
            mw::Utf8::Append(*shown, (*letters)[(*next)++]);
            popup->ShowText(*shown);
        });
}

// Also works with nothing being typed, when it just writes the same text again, so callers need
// not check first.
void PeoplePopup::FinishTyping() {
    TSequence::Kill(&conversation_);
    ShowText(conversation_);
}

void PeoplePopup::ShowText(const std::string& text) {
    if (auto* output = peopleOutputText.TryGet()) output->SetText(text);
}

void PeoplePopup::ScrollToBottomSoon() {
    // Delayed by one typing step, so the position is set after Append has changed the text rather
    // than in the same call.
    After(TYPE_STEP_SECONDS, [](PeoplePopup& popup) {
        if (auto* scroll = popup.peopleOutputScrollRect.TryGet()) scroll->SetNormalizedPosition({0, 0});
    });
}

// Runs a step later, but only if the popup still exists and shows someone; closing it sets the uid
// to -1 and the step is dropped. These sequences carry no typing id, so FinishTyping does not
// cancel them.
void PeoplePopup::After(float seconds, std::function<void(PeoplePopup&)> step) {
    const mw::Ref<PeoplePopup> self(this);
    TSequence::Sequence()->SetDelay(seconds).AppendCallback([self, step = std::move(step)] {
        if (auto* popup = self.TryGet(); popup && popup->currentPeopleUid != -1) step(*popup);
    });
}

// Both branches must name the same events and handlers, or a subscription would outlive the
// popup's Hide.
void PeoplePopup::Listen(bool listen) {
    auto& people = PeopleProxy::instance();
    if (listen) {
        people.StartListening(PeopleProxy::EVENT_REMOVE_PEOPLE, {this, &PeoplePopup::OnRemovePeople});
        people.StartListening(PeopleProxy::EVENT_DONATION_RECEIVED, {this, &PeoplePopup::OnDonationReceived});
    } else {
        people.StopListening(PeopleProxy::EVENT_REMOVE_PEOPLE, {this, &PeoplePopup::OnRemovePeople});
        people.StopListening(PeopleProxy::EVENT_DONATION_RECEIVED, {this, &PeoplePopup::OnDonationReceived});
    }
    // TODO(ChatProxy): the same for ChatProxy's EVENT_START_LOAD_CHAT_MSG (OnStartLoadChatMsg),
    //   EVENT_CHAT_MSG_LOADED (OnChatMsgLoaded) and EVENT_CHAT_MSG_ERROR (OnChatMsgError).
}

void PeoplePopup::OnRemovePeople(const EventData& ed) {
    if (!PeopleProxy::RemovesPerson(ed, currentPeopleUid)) return;
    // Reset before Hide, so that Hide does not try to resume a person who has just been removed.
    currentPeopleUid = -1;
    Hide();
}

void PeoplePopup::Hide() {
    DefaultPopup::Hide();
    // Focus is dropped before the input mode ends; otherwise KeyboardObserver would still see a
    // focused field and begin the input again.
    if (auto* input = chatInputText.TryGet(); input && input->focused()) input->Blur();
    EndTextInput();
    Listen(false);
    FinishTyping();
    portrait.Hide();
    // Comes after EndTextInput, which leaves the person paused and still needs the uid. The uid is
    // cleared only once the person has been resumed.
    if (currentPeopleUid != -1) PeopleProxy::instance().ResumePeople(currentPeopleUid);
    currentPeopleUid = -1;
    person_.reset();
    peopleTrans = nullptr;
}

}  // namespace Vornhollow

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/model/vo/DonationValue.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "Vornhollow/Scripts/view/common/PopupPortrait.h"

namespace mw {
class Camera;
class Label;
class RawImage;
class ScrollView;
class TextField;
}  // namespace mw

// The inhabitant the player tapped, live in a little turning camera: its name, what it says, a chat with it once
// enough districts are open, a donation of cash for karma once per person, the gem for a hat from the hat offer, and
// the answer to a talk-to-people quest job. The person stands while the popup shows it and walks on when it closes.
namespace Vornhollow {

class PeopleData;
class PeoplePresentation;

class PeoplePopup : public Popup<PeoplePopup> {
public:
    static constexpr std::size_t CHAT_INPUT_LIMIT = 126;
    static constexpr int CHAT_UNLOCK_DISTRICTS = 3;
    /// A longer conversation is rebuilt from the chat history rather than grown.
    static constexpr std::size_t CONVERSATION_LIMIT = 1000;
    static constexpr float TYPE_STEP_SECONDS = 0.05f;
    static constexpr float REPLY_DELAY_SECONDS = 1;
    static constexpr float TYPING_PLACEHOLDER_DELAY_SECONDS = 0.2f;
    static inline const std::string TYPING_PLACEHOLDER = ".....";

    mw::Ref<mw::Camera> pplCamera;
    mw::Ref<mw::Label> peopleNameText;
    mw::Ref<mw::RawImage> peopleImg;
    mw::Ref<mw::GameObject> descRow;
    mw::Ref<mw::Label> peopleOutputText;
    mw::Ref<mw::ScrollView> peopleOutputScrollRect;
    mw::Ref<mw::GameObject> questRow;
    mw::Ref<mw::Label> askText;
    mw::Ref<mw::Label> askButtonText;
    mw::Ref<mw::GameObject> lockedChatRow;
    mw::Ref<mw::Label> lockedChatText;
    mw::Ref<mw::Label> unlockDistrictButtonText;
    mw::Ref<mw::GameObject> progressLoadRow;
    mw::Ref<mw::GameObject> chatRow;
    mw::Ref<mw::Label> chatInputTextPlaceholder;
    mw::Ref<mw::TextField> chatInputText;
    mw::Ref<mw::Label> chatSendButtonText;
    mw::Ref<mw::GameObject> bottomRow;
    mw::Ref<mw::GameObject> karmaButton;
    mw::Ref<mw::Label> karmaButtonTitle;
    mw::Ref<mw::Label> karmaButtonValue;
    mw::Ref<mw::GameObject> checkmarkRow;
    mw::Ref<mw::GameObject> checkmarkIcon;
    mw::Ref<mw::Label> checkmarkText;
    mw::Ref<mw::GameObject> offerButton;
    mw::Ref<mw::Label> offerButtonTitle;
    mw::Ref<mw::Label> offerButtonValue;

    mw::Ref<mw::GameObject> peopleTrans;
    int currentPeopleUid = -1;
    bool isDoingTextInput = false;
    std::string peopleName;
    DonationValue donationValue;
    bool doRotateCam = true;
    PopupPortrait portrait;

    std::string_view TypeName() const override { return "PeoplePopup"; }

    using DefaultPopup::Show;
    void Show(PeoplePresentation& pres, const DonationValue& dv);
    /// The same for a person known by its record, whose figure is `presTransform`.
    void Show(const std::shared_ptr<PeopleData>& person, const DonationValue& dv);
    void Hide() override;
    void OnCloseButton() override { Hide(); }
    void OnStarted() override;

    void DonateButton();
    void OnDonateButtonSmall() { DonateButton(); }
    void OnOfferButton();
    void OnQuestSayingButton();
    void OnEnterText();
    void OnUnlockDistrictButton();
    void UpdateBottomRow();

    /// While the touch keyboard shows: the popup rises above it and the person and the camera stand still.
    void BeginTextInput();
    void EndTextInput();

    // The chat's events, taken only for this popup's person.
    void OnStartLoadChatMsg(const EventData& ed);
    void OnChatMsgLoaded(const EventData& ed);
    void OnChatMsgError(const EventData& ed);

    /// The whole conversation, as it shows once the typing has caught up.
    const std::string& conversation() const { return conversation_; }

    BOOST_DESCRIBE_CLASS(PeoplePopup, (DefaultPopup),
                         (pplCamera, peopleNameText, peopleImg, descRow, peopleOutputText, peopleOutputScrollRect,
                          questRow, askText, askButtonText, lockedChatRow, lockedChatText, unlockDistrictButtonText,
                          progressLoadRow, chatRow, chatInputTextPlaceholder, chatInputText, chatSendButtonText,
                          bottomRow, karmaButton, karmaButtonTitle, karmaButtonValue, checkmarkRow, checkmarkIcon,
                          checkmarkText, offerButton, offerButtonTitle, offerButtonValue, OnCloseButton, DonateButton,
                          OnDonateButtonSmall, OnOfferButton, OnQuestSayingButton, OnEnterText, OnUnlockDistrictButton),
                         (), ())

private:
    void Listen(bool listen);
    void OnRemovePeople(const EventData& ed);
    void OnDonationReceived(const EventData& ed);
    void ShowChatLock();
    void ShowConversation();
    void ShowQuestRow();
    void ShowDonated(const DonationValue& received);
    std::string Prefix() const;

    // The conversation: appended lines show at once; typed ones appear a character a step.
    void Append(const std::string& line);
    void TypeOut(const std::string& line);
    void FinishTyping();
    void ShowText(const std::string& text);
    void ScrollToBottomSoon();
    void After(float seconds, std::function<void(PeoplePopup&)> step);

    std::shared_ptr<PeopleData> person_;
    std::string conversation_;
};

}  // namespace Vornhollow

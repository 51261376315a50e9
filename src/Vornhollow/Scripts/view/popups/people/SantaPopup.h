#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "Vornhollow/Scripts/view/common/PopupPortrait.h"

namespace mw {
class Camera;
class Label;
class RawImage;
}  // namespace mw

namespace Vornhollow {

/// The December Santa the player tapped, turning in a live portrait with his greeting, and his present: karma at
/// once, or a gem for a video, once per Santa; a Santa who gave already shows a tick in place of the buttons.
class SantaPopup : public Popup<SantaPopup> {
public:
    mw::Ref<mw::Camera> pplCamera;
    mw::Ref<mw::Label> nameText;
    mw::Ref<mw::Label> sayingText;
    mw::Ref<mw::GameObject> checkmark;
    mw::Ref<mw::Label> checkmarkText;
    mw::Ref<mw::GameObject> buttonKarma;
    mw::Ref<mw::Label> buttonKarmaText;
    mw::Ref<mw::RawImage> camImg;
    mw::Ref<mw::GameObject> buttonVid;
    mw::Ref<mw::Label> buttonVidText;

    mw::Ref<mw::GameObject> peopleTrans;
    int currentPeopleUid = -1;

    std::string_view TypeName() const override { return "SantaPopup"; }

    using DefaultPopup::Show;
    void Show(int peopleUid, mw::GameObject& trans);
    void OnStarted() override { portrait.Attach(pplCamera); }
    void Hide() override;
    void OnCloseButton() override { Hide(); }
    /// The karma.
    void OnButton1();
    /// The video for a gem.
    void OnButton2();
    void OnRemovePeople(const EventData& ed);

    BOOST_DESCRIBE_CLASS(SantaPopup, (DefaultPopup),
                         (pplCamera, nameText, sayingText, checkmark, checkmarkText, buttonKarma, buttonKarmaText,
                          camImg, buttonVid, buttonVidText, OnCloseButton, OnButton1, OnButton2),
                         (), ())

private:
    void ShowButtons(bool shown);

    PopupPortrait portrait;
};

}  // namespace Vornhollow

#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/model/vo/QuestElementType.h"
#include "Vornhollow/Scripts/model/vo/QuestJobType.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "Vornhollow/Scripts/view/common/PopupPortrait.h"

namespace mw {
class Camera;
class Label;
class RawImage;
}  // namespace mw

namespace Vornhollow {

/// A portrait of the person the player tapped for a quest job, turning slowly, with one button that picks them for
/// the job; for a marathon runner it only tells who they are.
class PeopleQuestPopup : public Popup<PeopleQuestPopup> {
public:
    mw::Ref<mw::Camera> pplCamera;
    mw::Ref<mw::RawImage> camImg;
    mw::Ref<mw::Label> nameText;
    mw::Ref<mw::Label> professionText;
    mw::Ref<mw::GameObject> button;
    mw::Ref<mw::Label> buttonText;

    int currentPeopleUid = -1;
    mw::Ref<mw::GameObject> peopleTrans;
    QuestJobType jtype = QuestJobType::ANY;
    QuestElementType subject = QuestElementType::ANY;

    std::string_view TypeName() const override { return "PeopleQuestPopup"; }

    using DefaultPopup::Show;
    void Show(int uid, mw::GameObject& person, QuestJobType jobType, QuestElementType jobSubject);
    void OnStarted() override;
    void OnCloseButton() override { Hide(); }
    void Hide() override;
    void OnButton();
    void OnRemovePeople(const EventData& ed);

    BOOST_DESCRIBE_CLASS(PeopleQuestPopup, (DefaultPopup),
                         (pplCamera, camImg, nameText, professionText, button, buttonText, OnCloseButton, OnButton), (),
                         ())

    const PopupPortrait& Portrait() const { return portrait; }

private:
    PopupPortrait portrait;
};

}  // namespace Vornhollow

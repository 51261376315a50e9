#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/model/vo/PeopleType.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "Vornhollow/Scripts/view/common/PopupPortrait.h"

namespace mw {
class Camera;
class Label;
class RawImage;
}  // namespace mw

namespace Vornhollow {

class PeopleData;

/// The builder and gardener minions at work: a live portrait of one, its name, trade and saying, the time its
/// booster has left, and buttons to look at it in the city, to switch to the other kind and to hire more.
class MinionsViewPopup : public Popup<MinionsViewPopup> {
public:
    mw::Ref<mw::Camera> pplCamera;
    mw::Ref<mw::Label> nameText;
    mw::Ref<mw::Label> professionText;
    mw::Ref<mw::Label> descText;
    mw::Ref<mw::Label> timeText;
    mw::Ref<mw::RawImage> camImg;
    mw::Ref<mw::Label> counterText;

    mw::Ref<mw::GameObject> peopleTrans;
    int peopleUid = -1;

    std::string_view TypeName() const override { return "MinionsViewPopup"; }

    using DefaultPopup::Show;
    /// Shows the first minion of `preselected`, or for UNDEFINED the first builder, else the first gardener.
    void Show(PeopleType preselected);
    void OnStarted() override;
    void Hide() override;
    void OnCloseButton() override { Hide(); }
    void OnFocusButton();
    void OnPlusButton();
    void OnButtonLeft() { Step(-1); }
    void OnButtonRight() { Step(1); }
    void OnRemovePeople(const EventData& ed);
    void OnTick(const EventData& ed);

    /// The minion kinds that have one walking, builders first.
    static std::vector<PeopleType> TypesWalking();

    BOOST_DESCRIBE_CLASS(MinionsViewPopup, (DefaultPopup),
                         (pplCamera, nameText, professionText, descText, timeText, camImg, counterText, OnCloseButton,
                          OnFocusButton, OnPlusButton, OnButtonLeft, OnButtonRight),
                         (), ())

private:
    void SetupMinion(PeopleData& minion);
    void Step(int by);
    void Listen(bool start);

    PopupPortrait portrait;
};

}  // namespace Vornhollow

#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

/// The small control that turns a street element for a quest: two buttons turn it an eighth of a turn left or right,
/// one closes the control. It closes by itself once a turn has ended the quest's turning job, and gives the bottom
/// bar back whenever it closes.
class ObjectRotationMediator : public DefaultMediator {
public:
    mw::Ref<mw::Label> closeText;
    mw::Ref<mw::Label> rotateText;
    int elementUid = 0;
    /// Whole seconds of the wall clock at the last turn that was accepted.
    int lastClickTimestamp = 0;

    std::string_view TypeName() const override { return "ObjectRotationMediator"; }

    void OnStartUpMediator(bool start) override;
    void OnShowObjectRotation(const EventData& ed);
    void OnHideObjectRotation(const EventData& ed);
    void OnHideUi(const EventData& ed);
    void OnRotLeft();
    void OnRotRight();
    void OnCloseButton();

    BOOST_DESCRIBE_CLASS(ObjectRotationMediator, (DefaultMediator),
                         (closeText, rotateText, OnRotLeft, OnRotRight, OnCloseButton), (), ())

private:
    void Rotate(int direction);
    void Close();
    void Hide();
};

}  // namespace Vornhollow

/*
 * Shows the rotation control for one street element and sends its turns to RotateObjectCmd. The
 * show event supplies the element's uid, which stays in elementUid until Hide sets it back to 0.
 * Closing goes through ScreenProxy's events, so a close from a button and one from elsewhere end
 * in the same Hide.
 */
#include "Vornhollow/Scripts/view/hud/ObjectRotationMediator.h"

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/map/RotateObjectCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ObjectRotationMediator);

void ObjectRotationMediator::OnStartUpMediator(bool start) {
    using S = ScreenProxy;
    auto& screen = S::instance();
    screen.Listen(start, S::EVENT_SHOW_OBJECT_ROTATION, {this, &ObjectRotationMediator::OnShowObjectRotation});
    screen.Listen(start, S::EVENT_HIDE_OBJECT_ROTATION, {this, &ObjectRotationMediator::OnHideObjectRotation});
    screen.Listen(start, S::EVENT_HIDE_UI, {this, &ObjectRotationMediator::OnHideUi});
    // Runs on stopping as well as on starting, so the control begins hidden and no uid outlives
    // the mediator's active time.
    Hide();
}

void ObjectRotationMediator::OnShowObjectRotation(const EventData& ed) {
    elementUid = ed.DataInt();
    widget::Show(content, true);
    widget::Show(closeText, PresentationUtil::Trans("close"));
    widget::Show(rotateText, PresentationUtil::Trans("rotate"));
}

void ObjectRotationMediator::OnHideObjectRotation(const EventData& /*ed*/) { Hide(); }

void ObjectRotationMediator::OnHideUi(const EventData& ed) {
    // Other values are ignored: when the interface comes back, the control stays hidden until the
    // next show event.
    if (ed.DataInt() == 1) Hide();
}

void ObjectRotationMediator::Hide() {
    widget::Show(content, false);
    elementUid = 0;
}

void ObjectRotationMediator::OnRotLeft() { Rotate(1); }

void ObjectRotationMediator::OnRotRight() { Rotate(-1); }

void ObjectRotationMediator::Rotate(int direction) {
    const int now = TimeUtil::CurrentSec();
    // Both times are whole seconds, so two presses within the same clock second differ by 0 and
    // the second is refused. A refused press leaves the timestamp alone and so does not extend the
    // wait.
    if (ScreenProxy::ANI_SEC >= static_cast<float>(now - lastClickTimestamp)) return Log("clicked to fast ");
    lastClickTimestamp = now;
    SoundProxy::instance().PlayButton();
    RotateObjectCmd().Run(elementUid, direction);
    // Asked after the command has run, so that a turn which completes the job is already counted.
    // While the current job still wants turning, the control stays open for more.
    if (!QuestProxy::instance().CompareCurrentJob(QuestJobType::ROTATE_OBJ, QuestElementType::ANY, -1)) Close();
}

void ObjectRotationMediator::OnCloseButton() {
    SoundProxy::instance().PlayButton();
    Close();
}

void ObjectRotationMediator::Close() {
    auto& screen = ScreenProxy::instance();
    // This mediator listens to the event itself, so the hiding happens in OnHideObjectRotation and
    // needs no direct call here.
    screen.TriggerEvent(ScreenProxy::EVENT_HIDE_OBJECT_ROTATION, elementUid);
    screen.TriggerEvent(ScreenProxy::EVENT_HIDE_BOTTOM_NAV_UI, 0);
}

}  // namespace Vornhollow

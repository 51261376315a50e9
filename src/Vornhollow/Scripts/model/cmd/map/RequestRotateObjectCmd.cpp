/*
 * Resolves the uid to a street element, moves the camera to it and then tells the screen by two
 * events to hide the bottom bar and show the rotation control. Nothing is turned here. An unknown
 * uid stops before the camera or the interface is touched.
 */
#include "Vornhollow/Scripts/model/cmd/map/RequestRotateObjectCmd.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

void RequestRotateObjectCmd::Run(int elementUid) {
    mw::Log::Debug("RequestRotateObjectCmd run {}", elementUid);
    const StreetElement* element = StreetProxy::instance().GetStreetElementByUid(elementUid);
    if (!element) return mw::Log::Error("RequestRotateObjectCmd no street element {}", elementUid);
    auto& screen = ScreenProxy::instance();
    const mw::Vec3 at = element->transform().position();
    screen.FocusCamOn(at.x, at.y, at.z);
    screen.TriggerEvent(ScreenProxy::EVENT_HIDE_BOTTOM_NAV_UI, 1);
    screen.TriggerEvent(ScreenProxy::EVENT_SHOW_OBJECT_ROTATION, element->elementUID);
}

}  // namespace Vornhollow

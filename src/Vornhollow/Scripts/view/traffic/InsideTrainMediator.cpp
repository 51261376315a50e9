/*
 * Ties the inherited road overlay to the train events of the vehicle model; showing, buttons and
 * hiding run in the base class, which reaches these names through its virtual calls.
 */
#include "Vornhollow/Scripts/view/traffic/InsideTrainMediator.h"

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(InsideTrainMediator);

const std::string& InsideTrainMediator::EnterEvent() const { return CarProxy::EVENT_ENTER_INSIDE_TRAIN; }

const std::string& InsideTrainMediator::LeaveEvent() const { return CarProxy::EVENT_LEAVE_INSIDE_TRAIN; }

}  // namespace Vornhollow

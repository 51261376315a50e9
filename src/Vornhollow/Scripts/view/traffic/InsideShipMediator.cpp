/*
 * Ties the inherited road overlay to the boat events of the vehicle model; the base class asks for
 * these names when it starts or stops listening, so both calls must give the same ones.
 */
#include "Vornhollow/Scripts/view/traffic/InsideShipMediator.h"

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(InsideShipMediator);

const std::string& InsideShipMediator::EnterEvent() const { return CarProxy::EVENT_ENTER_INSIDE_SHIP; }

const std::string& InsideShipMediator::LeaveEvent() const { return CarProxy::EVENT_LEAVE_INSIDE_SHIP; }

}  // namespace Vornhollow

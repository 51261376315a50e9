#include "Vornhollow/Scripts/view/traffic/CarMediator.h"

#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CarMediator);

}  // namespace Vornhollow

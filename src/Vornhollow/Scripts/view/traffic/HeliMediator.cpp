#include "Vornhollow/Scripts/view/traffic/HeliMediator.h"

#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(HeliMediator);

}  // namespace Vornhollow

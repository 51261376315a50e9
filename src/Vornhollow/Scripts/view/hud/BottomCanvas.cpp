/*
 * Registers BottomCanvas with the component registry and adds no behaviour.
 */
#include "Vornhollow/Scripts/view/hud/BottomCanvas.h"

#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BottomCanvas);

}  // namespace Vornhollow

/*
 * Registers PopupCanvas as a component; the class has no behaviour.
 */
#include "Vornhollow/Scripts/view/PopupCanvas.h"

#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(PopupCanvas);

}  // namespace Vornhollow

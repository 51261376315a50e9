/*
 * Registers ClickManager with the component registry and does nothing else.
 */
#include "Vornhollow/Scripts/view/ClickManager.h"

#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ClickManager);

}  // namespace Vornhollow

/*
 * Registers FadeOutPreloader with the component registry and holds no other logic.
 */
#include "Vornhollow/Scripts/view/FadeOutPreloader.h"

#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(FadeOutPreloader);

}  // namespace Vornhollow

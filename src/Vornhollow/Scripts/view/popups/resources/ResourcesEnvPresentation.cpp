/*
 * Registers the component with the engine; it has no methods to define.
 */
#include "Vornhollow/Scripts/view/popups/resources/ResourcesEnvPresentation.h"

#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ResourcesEnvPresentation);

}  // namespace Vornhollow

/*
 * Registers MarkerReference, a component that only carries data, with the engine.
 */
#include "Vornhollow/Scripts/view/map/MarkerReference.h"

#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(MarkerReference);

}  // namespace Vornhollow

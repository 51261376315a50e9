/*
 * Registers WebGlTransformChanges as a component; it only carries data.
 */
#include "Vornhollow/Scripts/view/WebGlTransformChanges.h"

#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(WebGlTransformChanges);

}  // namespace Vornhollow

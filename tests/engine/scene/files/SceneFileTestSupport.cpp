/*
 * Registers five test components under their class names, so scene files can make them.
 */
#include "engine/scene/files/SceneFileTestSupport.h"

#include "engine/scene/ComponentRegistry.h"

namespace mw {

MW_REGISTER_COMPONENT(Probe);
MW_REGISTER_COMPONENT(LoudProbe);
MW_REGISTER_COMPONENT(Crate);
MW_REGISTER_COMPONENT(Sheet);
MW_REGISTER_COMPONENT(Misnamed);

}  // namespace mw

/*
 * Registers the press listener component, whose behaviour is all inline in its header.
 */
#include "engine/ui/PressTrigger.h"

#include "engine/scene/ComponentRegistry.h"

namespace mw {

MW_REGISTER_COMPONENT(PressTrigger);

}  // namespace mw

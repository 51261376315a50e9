/*
 * Registers a marker component that holds no data of its own.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/ComponentRegistry.h"

namespace mw {

MW_REGISTER_COMPONENT(RectMask);

}  // namespace mw

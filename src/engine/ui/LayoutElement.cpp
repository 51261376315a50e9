/*
 * Registers LayoutElement, whose settings the layout groups read from their children.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/ComponentRegistry.h"

namespace mw {

MW_REGISTER_COMPONENT(LayoutElement);

}  // namespace mw

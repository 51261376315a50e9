/*
 * Registers the component whose operation and floors BuildingReferences reads and caches.
 */
#include "Vornhollow/Scripts/view/common/map/BuildingClass.h"

#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BuildingClass);

}  // namespace Vornhollow

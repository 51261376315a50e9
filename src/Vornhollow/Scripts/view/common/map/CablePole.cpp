/*
 * Registers the pole component and gives its world position, from which SpotPosition measures
 * upwards.
 */
#include "Vornhollow/Scripts/view/common/map/CablePole.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CablePole);

mw::Vec3 CablePole::pos() const { return transform().position(); }

}  // namespace Vornhollow

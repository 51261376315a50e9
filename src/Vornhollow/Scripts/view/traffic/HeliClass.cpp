/*
 * Registers the aircraft component with the engine and reads a figure's position from its own
 * object's transform.
 */
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(HeliClass);

mw::Vec3 HeliClass::pos() const { return gameObject().transform().position(); }

}  // namespace Vornhollow

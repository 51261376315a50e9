/*
 * Reads a vehicle figure's world position from its transform; CarPosition also accepts a reference
 * whose figure is gone.
 */
#include "Vornhollow/Scripts/view/traffic/CarClass.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CarClass);

mw::Vec3 CarClass::pos() const { return gameObject().transform().position(); }

mw::Vec3 CarPosition(const mw::Ref<CarClass>& car) { return car ? car->pos() : mw::Vec3(0); }

}  // namespace Vornhollow

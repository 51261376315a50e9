/*
 * Registers the street element component and reads its world position from the transform when
 * asked.
 */
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(StreetElement);

mw::Vec3 StreetElement::pos() const { return transform().position(); }

}  // namespace Vornhollow

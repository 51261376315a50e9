/*
 * Registers the component; its department field and type name are in the header.
 */
#include "Vornhollow/Scripts/view/people/Profession.h"

#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(Profession);

}  // namespace Vornhollow

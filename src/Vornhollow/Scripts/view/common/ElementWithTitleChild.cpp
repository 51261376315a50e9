/*
 * Registers the title holder with the engine; it has no behaviour here.
 */
#include "Vornhollow/Scripts/view/common/ElementWithTitleChild.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ElementWithTitleChild);

}  // namespace Vornhollow

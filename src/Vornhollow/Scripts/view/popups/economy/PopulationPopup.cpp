/*
 * Registers the population popup with the component registry; its Show and SecUpdate have empty
 * bodies, so it only holds widget references.
 */
#include "Vornhollow/Scripts/view/popups/economy/PopulationPopup.h"

#include "Vornhollow/Scripts/view/common/CommonProgressBar.h"
#include "Vornhollow/Scripts/view/popups/economy/NeedsEntry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(PopulationPopup);

}  // namespace Vornhollow

/*
 * Registers a component whose only field is a reference to a title label.
 */
#include "Vornhollow/Scripts/view/popups/mood/SatisfactionPopupStatsLayer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(SatisfactionPopupStatsLayer);

}  // namespace Vornhollow

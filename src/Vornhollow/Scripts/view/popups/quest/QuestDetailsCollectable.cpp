/*
 * Registers the slot component, whose background and icon QuestDetailsCollectables switches.
 */
#include "Vornhollow/Scripts/view/popups/quest/QuestDetailsCollectable.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestDetailsCollectable);

}  // namespace Vornhollow

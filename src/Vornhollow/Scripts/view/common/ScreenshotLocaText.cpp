#include "Vornhollow/Scripts/view/common/ScreenshotLocaText.h"

#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ScreenshotLocaText);

void ScreenshotLocaText::Start() {
    // TODO(PresentationUtil): the label on this object shows PresentationUtil::Trans(the parent object's name)
}

}  // namespace Vornhollow

/*
 * Gives two bars the same fill and shows the one that suits the level.
 */
#include "Vornhollow/Scripts/view/popups/resources/ResourcesProgressBar.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ResourcesProgressBar);

void ResourcesProgressBar::UpdateValues(float bar, float /*lineBar*/) {
    for (auto* part : {&greenBar, &redBar}) {
        auto* image = part->TryGet();
        if (!image) continue;
        image->fillAmount = bar;
        const bool green = part == &greenBar;
        // Matching the two booleans leaves one bar on: green at 0.5, red at 0.49.
        image->gameObject().SetActive(green == (bar >= 0.5f));
    }
}

}  // namespace Vornhollow

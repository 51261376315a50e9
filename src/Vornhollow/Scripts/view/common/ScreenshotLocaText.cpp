/*
 * Replaces the label's text once, at start, with the translation of the parent object's name.
 */
#include "Vornhollow/Scripts/view/common/ScreenshotLocaText.h"

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ScreenshotLocaText);

void ScreenshotLocaText::Start() {
    auto* label = GetComponent<mw::Label>();
    auto* parent = gameObject().parent();
    if (!label || !parent) return;
    // With its key cleared, the label keeps the text set from code.
    label->key.clear();
    label->SetText(PresentationUtil::Trans(parent->name()));
}

}  // namespace Vornhollow

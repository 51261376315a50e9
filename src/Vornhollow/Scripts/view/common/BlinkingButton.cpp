/*
 * Switches its object on or off and owns the blink sequence that Show may start, with visibleState
 * turning repeated calls into no-ops.
 */
#include "Vornhollow/Scripts/view/common/BlinkingButton.h"

#include "Vornhollow/Scripts/utils/BlinkGameobjectUtil.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BlinkingButton);

BlinkingButton& BlinkingButton::Show(bool animate) {
    // Show(true) after Show(false) does not blink, as the button already counts as shown; a Hide
    // must come between.
    if (visibleState == 1) return *this;
    visibleState = 1;
    KillSequence();
    gameObject().SetActive(true);
    if (animate) blinkSequence = BlinkGameobjectUtil::BlinkShort(gameObject());
    return *this;
}

BlinkingButton& BlinkingButton::Hide() {
    if (visibleState == 0) return *this;
    visibleState = 0;
    KillSequence();
    gameObject().SetActive(false);
    return *this;
}

// Resetting the pointer makes a second call do nothing.
void BlinkingButton::KillSequence() {
    if (!blinkSequence) return;
    blinkSequence->Kill();
    blinkSequence.reset();
}

}  // namespace Vornhollow

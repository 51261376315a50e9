/*
 * Translates edge distances into a rectangle's two offsets: left and bottom go into the minimum,
 * right and top, negated, into the maximum. The single-edge setters read the other coordinate back
 * to keep it.
 */
#include "Vornhollow/Scripts/utils/common/RectTransformHelper.h"

#include "engine/ui/RectTransform.h"

namespace Vornhollow {

void RectTransformHelper::SetLeft(mw::RectTransform& rt, float left) { rt.SetOffsetMin({left, rt.offsetMin().y}); }
void RectTransformHelper::SetRight(mw::RectTransform& rt, float right) { rt.SetOffsetMax({-right, rt.offsetMax().y}); }
void RectTransformHelper::SetTop(mw::RectTransform& rt, float top) { rt.SetOffsetMax({rt.offsetMax().x, -top}); }
void RectTransformHelper::SetBottom(mw::RectTransform& rt, float bottom) {
    rt.SetOffsetMin({rt.offsetMin().x, bottom});
}

// Left 10, right 20, top 30 and bottom 40 give the minimum {10, 40} and the maximum {-20, -30}.
void RectTransformHelper::SetLRTB(mw::RectTransform& rt, float left, float right, float top, float bottom) {
    rt.SetOffsetMin({left, bottom});
    rt.SetOffsetMax({-right, -top});
}

}  // namespace Vornhollow

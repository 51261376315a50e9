#pragma once

namespace mw {
class RectTransform;
}

// Sets one edge of an interface rectangle by its distance from the anchors, the way a designer reads it: left and
// bottom inward from the lower left, right and top inward from the upper right.
namespace Vornhollow {

class RectTransformHelper {
public:
    static void SetLeft(mw::RectTransform& rt, float left);
    static void SetRight(mw::RectTransform& rt, float right);
    static void SetTop(mw::RectTransform& rt, float top);
    static void SetBottom(mw::RectTransform& rt, float bottom);
    static void SetLRTB(mw::RectTransform& rt, float left, float right, float top, float bottom);
};

}  // namespace Vornhollow

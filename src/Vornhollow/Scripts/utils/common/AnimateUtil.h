#pragma once

#include "engine/core/Math.h"

namespace mw {
class GameObject;
class RectTransform;
class Tween;
class UiImage;
}  // namespace mw

// Small motions that reward the player: the pop of a number that grew, a checkmark that lands.
namespace Vornhollow {

class AnimateUtil {
public:
    static inline mw::Vec3 targetScale{2, 2, 2};

    static void AnimateObjIncrease(mw::GameObject& o);
    static void AnimateCheckmarkAppearance(mw::UiImage& img);
    static void AnimateCheckmarkAppearance(mw::GameObject& o);
    /// Slides an interface object to a place in its parent; the layout would undo a move of its transform.
    static mw::Tween& MoveAnchored(mw::RectTransform& rect, mw::Vec2 to, float seconds);
};

}  // namespace Vornhollow

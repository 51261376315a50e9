#pragma once

#include "engine/core/Math.h"

namespace mw {
class GameObject;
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
};

}  // namespace Vornhollow

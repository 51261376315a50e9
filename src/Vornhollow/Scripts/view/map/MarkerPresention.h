#pragma once

#include "Vornhollow/Scripts/model/vo/MarkerType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

/// The drawn parts of one map marker, all taken from the marker view's pool.
struct MarkerPresention {
    MarkerType type = MarkerType::NONE;
    /// Seconds since the marker was drawn; an open marker's rosette turns with it.
    float timePassed = 0;
    /// Where the marker floats, which the plate follows on the screen.
    mw::Vec3 pos{0};
    mw::Ref<mw::GameObject> icon;
    mw::Ref<mw::GameObject> background;
    /// Only on a district that cannot open yet.
    mw::Ref<mw::GameObject> lockImg;
    /// Only on a district.
    mw::Ref<mw::GameObject> text;
};

}  // namespace Vornhollow

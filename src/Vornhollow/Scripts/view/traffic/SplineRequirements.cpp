/*
 * Decides whether a lane is open by checking the city objects it depends on.
 */
#include "Vornhollow/Scripts/view/traffic/SplineRequirements.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/vo/CarData.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(SplineRequirements);

bool CarSplineData::MetAllRequirements() const {
    // A lane without requirements is open, as is one with an empty list.
    if (!splineReq) return true;
    return std::ranges::all_of(splineReq->buildings, [](const mw::Ref<mw::GameObject>& required) {
        // A reference whose object is gone keeps the lane closed.
        return required && required->activeSelf();
    });
}

}  // namespace Vornhollow

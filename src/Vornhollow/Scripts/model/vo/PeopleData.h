#pragma once

#include <optional>
#include <string>

#include "Vornhollow/Scripts/model/vo/HatPresentationData.h"
#include "Vornhollow/Scripts/model/vo/PeopleType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace mw {
class GameObject;
}

namespace Vornhollow {

/// One person walking in the city, from the moment its first path was found until it arrives, gets stuck or is
/// taken away. Never saved.
class PeopleData {
public:
    PeopleData(std::string presClass, std::optional<HatPresentationData> hatData);

    /// Drawn on first reading, so that a record that is never registered costs no draw.
    int peopleUid();
    /// The figure's place in the world, or the zero vector once the figure is gone.
    mw::Vec3 pos() const;

    int _peopleUid = -1;
    /// The name of the template the figure was made from.
    std::string presentationClass;
    bool isMale = false;
    mw::Ref<mw::GameObject> presTransform;
    /// The figure's head came with a hat of its own.
    bool presHasPredefinedHat = false;
    PeopleType peopleType = PeopleType::CIVIL;
    std::optional<HatPresentationData> hatData;
    /// Where the last two stuck checks found the figure.
    mw::Vec3 curPos{0};
    mw::Vec3 prevPos{0};
    std::string name;
    int noMovingCountdown = 5;
    /// The hat came with the hat offer the player bought.
    bool hatOffer = false;
};

}  // namespace Vornhollow

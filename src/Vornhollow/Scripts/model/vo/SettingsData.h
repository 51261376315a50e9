#pragma once

#include <boost/describe/class.hpp>

namespace Vornhollow {

/// The player's settings; the settings screen replaces the record whole.
struct SettingsData {
    bool settingCars = true;
    bool settingPeople = true;
    bool settingSound = true;
    bool settingMusic = true;
    bool settingClouds = true;
    bool settingEffects2 = false;
    /// Hard shadows only, or none.
    bool settingShadows = false;

    bool operator==(const SettingsData&) const = default;
};
BOOST_DESCRIBE_STRUCT(SettingsData, (),
                      (settingCars, settingPeople, settingSound, settingMusic, settingClouds, settingEffects2,
                       settingShadows))

}  // namespace Vornhollow

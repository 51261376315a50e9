#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Vornhollow/Scripts/model/balancing/HcCostsBalancing.h"
#include "Vornhollow/Scripts/model/vo/JackpotConfig.h"

namespace Vornhollow {

/// The global tuning numbers of the economy. The fields that are not constant are replaced by the remote
/// configuration when it arrives; BUILDTIME_MULT is also set anew at every city load.
class BalanceGlobals {
public:
    static inline HcCostsBalancing HcCostsBalance;
    static inline JackpotConfig JPConfig;
    /// Idle-time tiers: 3, 6, 12 and 24 hours.
    static constexpr std::array<int, 4> MAX_IDLE_TIME{10800, 21600, 43200, 86400};
    static inline bool ENABLE_NOTIFICATIONS = true;
    static constexpr float CASH_FOR_1_GEM = 500000;
    static constexpr int RATE_APP_REWARD_SC = 100000;
    static constexpr int PRODUCTION_BOOST_MULT = 2;
    static constexpr int PRODUCTION_BOOST_TICKS = 300;
    static constexpr int MAX_CASH_DOUBLE = 10000000;
    static constexpr int UNLOCK_DISTRICT_REWARD_HC = 1;
    static constexpr int UNLOCK_DISTRICT_REWARD_SC_MULT = 100000;
    static constexpr int GEMS_FOR_HAT_OFFER = 1;
    /// Buildings of a lower district level use no utilities.
    static constexpr int MIN_DISTRICT_LEVEL_FOR_RESOURCES = 2;
    /// Top level of rent, apartments, service improvements and supply structures, and the most apartments.
    static constexpr int MAX_LEVEL = 10;
    static constexpr int MIN_AMOUNT_APARTMENTS = 5;
    static constexpr float RENT_IDLE = 0.05f;
    static constexpr float RENT_VOLUME_MULT = 0.2f;
    static constexpr int KARMA_START = 150;
    static constexpr int KARMA_START_MAX = 300;
    static constexpr int KARMA_START_ADD = 50;
    static constexpr float DONATION_BIG_SC = 1000000;
    static constexpr int CUT_BUILDTIME_HALF_MIN_SEC = 60;
    static inline float BUILDTIME_MULT = 0.7f;
    static constexpr int DISTRICT_LEVEL_FOR_CITYSELECT = 8;
    static inline bool DID_APPLY_SETTINGS = false;
    static inline std::string TEST_IAP;
    static inline bool GIVE_GEM_FOR_LAST_VID = true;
    static inline int LAST_VID_TRESHOLD_SEC = 3600;
    static constexpr float CHF_DIFFICULTY_MULT = 1;
    static constexpr int DAY7_OFFLINE_REWARD_GEMS = 20;
    static inline bool ENABLE_OFFERS = true;
    static inline int INSTANT_DISTRICT_UNLOCK_PRICE = 5;
    static inline bool ENABLE_GAMESAVE = true;

    /// The tier at `index`, which is held inside the tiers: below 0 the first, past the end the last.
    static int GetMaxIdleTimeByIndex(int index);
    /// Replaces the gem-price limits whole by the remote JSON text; keys it leaves out take the record's defaults.
    /// Text that is no JSON object is logged and leaves the limits in force. Gives whether they were replaced.
    static bool ReplaceHcCostsBalance(std::string_view json);
};

}  // namespace Vornhollow

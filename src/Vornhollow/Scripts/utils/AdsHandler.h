#pragma once

#include <string>

// The game's one door to the ads mediation service: whether a rewarded video is ready, showing one for a named
// placement (the placement names travel with each video), and the app's pause notice.
namespace Vornhollow {

class AdsHandler {
public:
    static constexpr const char* PLACEMENT_SANTA = "Santa";
    static constexpr const char* PLACEMENT_JACKPOT = "Jackpot";
    static constexpr const char* PLACEMENT_DOUBLE_INCODE = "DoubleIncome";
    static constexpr const char* PLACEMENT_BOOST_RESOURCES = "BoostResources";
    static constexpr const char* PLACEMENT_CHF = "CHF";
    static constexpr const char* PLACEMENT_SPEEDUP = "SpeedUp";
    static constexpr const char* PLACEMENT_DOUBLE_QUEST_REWARD = "DoubleQuestReward";
    static constexpr const char* PLACEMENT_HALF_BUILDTIME = "HalfBuildtime";
    static constexpr const char* PLACEMENT_IDLE_TIME = "IdleTime";
    static constexpr const char* PLACEMENT_TUTORIAL_DOUBLEINCOME = "TutorialDoubleIncome";
    static constexpr const char* PLACEMENT_DOUBLE_CASH_BOOSTER = "DoubleCashBooster";
    /// The shop's free gem; it has no field of its own.
    static constexpr const char* PLACEMENT_GEM_FOR_VID = "gemforvid";

    static bool IsVideoReady();
    /// Without a ready video nothing happens, and no outcome follows.
    static void Show(const std::string& placement);
    static void OnApplicationPause(bool paused);
};

}  // namespace Vornhollow

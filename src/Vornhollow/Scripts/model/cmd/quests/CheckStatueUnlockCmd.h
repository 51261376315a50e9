#pragma once

namespace Vornhollow {

// Decides after every purchase or improvement whether a district has earned its statue, and if so unlocks it behind
// a black fade once no popup is open. At most one unlock waits at a time.
class CheckStatueUnlockCmd {
public:
    static constexpr int SECONDS_BETWEEN_UNLOCKS = 300;
    static constexpr float MIN_OVERALL_SATISFACTION = 0.99f;
    static constexpr int MIN_DISTRICT_LEVEL = 2;
    static constexpr int TUTORIAL_SATISFACTION_LEVEL = 3;

    /// An unlock is scheduled and has not run yet.
    static inline bool isAboutToUnlock = false;
    static inline int foundDistrictUid = 0;
    static inline int foundCityIndex = 0;

    void Run();
    /// An unlock waits for the screen or is on its way in the dark; one whose delay was cut off does not count.
    static bool IsPending() { return isAboutToUnlock && StillPending(); }
    /// The scheduled unlock's own step, after the screen has gone dark.
    static void UnlockStatueInDistrict();
    /// Forgets an unlock whose delay was cut off (the app paused or resumed), so that later checks can run.
    static void CancelPendingUnlock();

private:
    static bool StillPending();
    static void Schedule(int districtUid);
    static void BeginUnlock();
};

}  // namespace Vornhollow

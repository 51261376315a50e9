/*
 * Checks whether a district may get its statue and, if so, carries one unlock through two waits:
 * first for a screen without popups, then for the fade to go dark. Run tests the conditions and
 * calls Schedule, which queues BeginUnlock; that starts the delay whose callback calls
 * UnlockStatueInDistrict. The flag isAboutToUnlock spans both waits, while queuedBegin and delay
 * tell which of them is still alive. The district and city found by Run are kept in static fields,
 * because the unlock happens long after Run has returned.
 */
#include "Vornhollow/Scripts/model/cmd/quests/CheckStatueUnlockCmd.h"

#include <algorithm>
#include <memory>

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/StatueProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/RideView.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "engine/core/Callback.h"
#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

// What is waiting of a scheduled unlock: its beginning in the queue for no open popup, then the delay in the dark.
mw::Action queuedBegin;
// Weak, so that it expires once nobody else holds the sequence; that is how StillPending notices a
// delay that was cut off.
std::weak_ptr<TSequence> delay;

bool IsInTutorial() { return QuestProxy::instance().IsInTutorial(); }

bool HasCurrentQuest() { return QuestProxy::instance().HasCurrentQuest(); }

}  // namespace

// Looks for the queued action itself in the screen's queue, not just for a non-empty queuedBegin,
// so an entry dropped from the queue no longer counts as waiting.
bool CheckStatueUnlockCmd::StillPending() {
    const auto& queue = ScreenProxy::instance().ExecuteWhenNoPopupIsPresent;
    const bool queued = queuedBegin && std::ranges::find(queue, queuedBegin) != queue.end();
    return queued || !delay.expired();
}

void CheckStatueUnlockCmd::Run() {
    // Pausing kills the delay of a scheduled unlock; what nothing waits for any more is not scheduled.
    if (isAboutToUnlock && !StillPending()) CancelPendingUnlock();
    auto& districts = DistrictProxy::instance();
    auto& statues = StatueProxy::instance();
    auto& player = PlayerProxy::instance();

    // The tutorial has its own rule: only the first district of level 1 is looked at, at one exact
    // satisfaction level, and the general conditions below are not reached.
    if (!isAboutToUnlock && IsInTutorial()) {
        const auto firstDistricts = districts.GetDistrictsByLevel(1);
        if (firstDistricts.empty()) return mw::Log::Error("no districts with level 1 found");
        const int uid = firstDistricts.front()->uid;
        if (player.currentSatisfactionLevel == TUTORIAL_SATISFACTION_LEVEL &&
            statues.HasUnlockableStatueInDistrict(uid))
            Schedule(uid);
        return;
    }
    // The bound is exclusive: a satisfaction of exactly 0.99 does not pass.
    if (isAboutToUnlock || !(player.satisfactionData.OverallSatisfaction() > MIN_OVERALL_SATISFACTION)) return;
    if (districts.DistrictLevel() < MIN_DISTRICT_LEVEL)
        return mw::Log::Debug("CheckStatueUnlockCmd not enough districts available in total");
    // After an unlock at second 1000, a check at 1299 stops here and one at 1300 goes on.
    if (TimeUtil::CurrentSec() < player.GetLastUnlockedStatueTimestamp() + SECONDS_BETWEEN_UNLOCKS)
        return mw::Log::Debug("CheckStatueUnlockCmd wont unlock satue in same 3 minutes");
    if (HasCurrentQuest()) return;

    for (const DistrictData& district : districts.GetDistrictDataList()) {
        if (!districts.DistrictBuildingsAllActive(district.uid)) continue;
        // The first fitting district in list order wins and ends the search; the others wait for a
        // later check.
        if (statues.HasUnlockableStatueInDistrict(district.uid)) return Schedule(district.uid);
        mw::Log::Debug("CheckStatueUnlockCmd no unlockable statues in district {}", district.uid);
    }
}

void CheckStatueUnlockCmd::Schedule(int districtUid) {
    foundDistrictUid = districtUid;
    // Remembered so that the unlock can tell whether the player has changed city in the meantime.
    foundCityIndex = StatueProxy::instance().cityIndex;
    isAboutToUnlock = true;
    queuedBegin = mw::Action(&CheckStatueUnlockCmd::BeginUnlock);
    ScreenProxy::instance().AddExecuteWhenNoPopupIsPresent(queuedBegin);
}

void CheckStatueUnlockCmd::BeginUnlock() {
    // The queue has done its part; from here on only the delay keeps the unlock pending.
    queuedBegin = nullptr;
    ScreenProxy::instance().FadeInOut();
    const auto sequence = TSequence::Sequence();
    sequence->SetName("CheckStatueUnlockCmd").SetDelay(ScreenProxy::ANI_SEC).AppendCallback([] {
        UnlockStatueInDistrict();
        // Cleared even when the unlock found its statue gone, so that later checks can schedule
        // again.
        isAboutToUnlock = false;
    });
    delay = sequence;
}

void CheckStatueUnlockCmd::CancelPendingUnlock() {
    isAboutToUnlock = false;
    queuedBegin = nullptr;
    delay.reset();
}

void CheckStatueUnlockCmd::UnlockStatueInDistrict() {
    mw::Log::Debug("CheckStatueUnlockCmd UnlockStatueInDistrict");
    auto& statues = StatueProxy::instance();
    // The unlock may have waited through a change of city: without its statue the camera would never come back.
    if (statues.cityIndex != foundCityIndex || !statues.HasUnlockableStatueInDistrict(foundDistrictUid))
        return mw::Log::Debug("CheckStatueUnlockCmd the statue of district {} is gone", foundDistrictUid);
    RideView::LeaveAny();
    auto& screen = ScreenProxy::instance();
    screen.DeactivateMainCam();
    screen.EnableMovement(false);
    screen.UnselectMainNav();
    screen.HideUi(true);
    MarkerProxy::instance().RemoveAllMarkers();
    PlayerProxy::instance().SetUnlockStatueTimestamp();
    statues.UnlockStatueInDistrict(foundDistrictUid);
    SoundProxy::instance().PlayBgSoundStatue();
    ServerLogCmd().Run("unlockstatue", foundDistrictUid);
}

}  // namespace Vornhollow

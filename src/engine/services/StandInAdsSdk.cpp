/*
 * Simulates rewarded videos from loading to outcome. Init and the end of each show push
 * availableAt_ forward, ShowRewardedVideo marks a show as running through showing_, and Finish
 * ends it, either at once or when the screen reports back. The watcher and the screen are called
 * directly, while listener events are posted through Tell, so the watcher hears of a change before
 * the listener does.
 */
#include "engine/services/StandInAdsSdk.h"

#include "engine/Engine.h"
#include "engine/core/Configuration.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

namespace mw {

// The cast gives null both for an empty slot and for another kind of AdsSdk, so callers have one
// case to check.
StandInAdsSdk* StandInAdsSdk::Find() { return dynamic_cast<StandInAdsSdk*>(Services::Get().ads.TryGet()); }

void StandInAdsSdk::Tell(std::function<void(const Listener&)> event) const {
    // The listener may be replaced before the next frame: the one of that frame hears it.
    Engine::Post([listener = std::weak_ptr<const Listener>(listener_), event = std::move(event)] {
        if (const auto alive = listener.lock()) event(*alive);
    });
}

void StandInAdsSdk::SetAdapterDebug(bool enabled) { Log::Debug("ads: adapter debug {}", enabled); }
void StandInAdsSdk::SetTrackNetworkState(bool enabled) { Log::Debug("ads: network state tracking {}", enabled); }
void StandInAdsSdk::SetMetaData(const std::string& key, const std::string& value) {
    Log::Debug("ads: meta data {} = {}", key, value);
}
void StandInAdsSdk::SetConsent(bool consent) { Log::Debug("ads: consent {}", consent); }
void StandInAdsSdk::SetUserId(const std::string& userId) { Log::Debug("ads: user id {}", userId); }
void StandInAdsSdk::ValidateIntegration() { Log::Debug("ads: integration validated"); }
void StandInAdsSdk::OnApplicationPause(bool paused) { Log::Debug("ads: app paused {}", paused); }

void StandInAdsSdk::Init(const std::string& appKey) {
    Log::Debug("ads: init {} for rewarded video", appKey);
    initialized_ = true;
    const std::string setting = Configuration::Get().GetString("sampleVideo");
    // The setting can only switch these flags on; an earlier SetNoneAvailable(true) or
    // FailNextShow survives Init.
    noneAvailable_ = noneAvailable_ || setting == "none";
    failNext_ = failNext_ || setting == "fail";
    availableAt_ = Time::realtimeSinceStartup() + kLoadSeconds;
    Tell([](const Listener& l) {
        if (l.initialized) l.initialized();
    });
}

bool StandInAdsSdk::IsRewardedVideoAvailable() const {
    return initialized_ && !noneAvailable_ && !showing_ && Time::realtimeSinceStartup() >= availableAt_;
}

const std::string& StandInAdsSdk::placement() const {
    // Gives the returned reference something to point at between shows. During a show it points
    // into showing_, so it must be copied if needed after Finish.
    static const std::string none;
    return showing_ ? *showing_ : none;
}

void StandInAdsSdk::ShowRewardedVideo(const std::string& placement) {
    // This also refuses a second show while one is running, and leaves the running one untouched.
    if (!IsRewardedVideoAvailable()) {
        Log::Debug("ads: no video to show for {}", placement);
        return Tell([](const Listener& l) {
            if (l.showFailed) l.showFailed("no video available");
        });
    }
    Log::Debug("ads: showing a video for {}", placement);
    // Set ahead of the watcher call, so showing() and placement() already answer for this show
    // there.
    showing_ = placement;
    if (watcher_.shown) watcher_.shown(placement);
    Tell([](const Listener& l) {
        if (l.opened) l.opened();
        if (l.started) l.started();
    });
    // A forced failure wins over the standing answer, which wins over the screen; with no screen
    // to play it, the show is rewarded. The exchange uses the failure up: after FailNextShow and
    // AnswerEvery(Rewarded), the first show fails and the second is rewarded.
    if (std::exchange(failNext_, false)) return void(Finish(Outcome::Failed));
    if (answerEvery_) return void(Finish(*answerEvery_));
    if (!screen_.play) return void(Finish(Outcome::Rewarded));
    screen_.play(placement);
}

bool StandInAdsSdk::Finish(Outcome outcome) {
    if (!showing_) return false;
    // Emptied before any callback, so a nested Finish from the watcher or from the screen's stop
    // returns false and one show cannot end twice.
    const std::string placement = *std::exchange(showing_, std::nullopt);
    availableAt_ = Time::realtimeSinceStartup() + kLoadSeconds;
    if (watcher_.ended) watcher_.ended(outcome);
    if (screen_.stop) screen_.stop();
    Log::Debug("ads: the video for {} ended {}", placement,
               outcome == Outcome::Rewarded ? "rewarded"
               : outcome == Outcome::Failed ? "failed"
                                            : "closed");
    // A failure sends showFailed alone, a reward sends ended, rewarded and closed in that order,
    // and a closed show sends just closed.
    Tell([outcome, placement](const Listener& l) {
        if (outcome == Outcome::Failed) {
            if (l.showFailed) l.showFailed("the video could not be played");
            return;
        }
        if (outcome == Outcome::Rewarded) {
            if (l.ended) l.ended();
            if (l.rewarded) l.rewarded(placement);
        }
        if (l.closed) l.closed();
    });
    return true;
}

}  // namespace mw

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/AdsSdk.h"

// The rewarded video the game ships with, in place of an ads mediation service. A video becomes available a few
// seconds after the start and after each show; a show plays on a screen the game lends it (a short clip of its own)
// and ends in exactly one of rewarded, failed or closed. Settings make none available or the next show fail, and a
// host may answer the shows itself.
namespace mw {

class StandInAdsSdk final : public AdsSdk {
public:
    enum class Outcome { Rewarded, Failed, Closed };
    /// Seconds of real time from the start, or from the end of a show, until the next video is available.
    static constexpr double kLoadSeconds = 3;

    /// What plays a show: `play` is told the placement and the show ends through Finish; `stop` takes the picture
    /// away when the show ends otherwise.
    struct Screen {
        std::function<void(const std::string& placement)> play;
        std::function<void()> stop;
    };

    /// Told of every show as it starts and as it ends, for a host that keeps account.
    struct Watcher {
        std::function<void(const std::string& placement)> shown;
        std::function<void(Outcome outcome)> ended;
    };

    /// The stand-in among the services; none when a host brought another.
    static StandInAdsSdk* Find();

    void SetScreen(Screen screen) { screen_ = std::move(screen); }
    void SetWatcher(Watcher watcher) { watcher_ = std::move(watcher); }
    /// Ends the running show; false when none runs. The listener hears of it on the next frame.
    bool Finish(Outcome outcome);
    bool showing() const { return showing_.has_value(); }
    const std::string& placement() const;

    void SetNoneAvailable(bool none) { noneAvailable_ = none; }
    void FailNextShow() { failNext_ = true; }
    /// Every show from now on ends at once with `outcome`; none lets the screen play it.
    void AnswerEvery(std::optional<Outcome> outcome) { answerEvery_ = outcome; }

    void SetListener(Listener listener) override { *listener_ = std::move(listener); }
    void SetAdapterDebug(bool enabled) override;
    void SetTrackNetworkState(bool enabled) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void SetConsent(bool consent) override;
    void SetUserId(const std::string& userId) override;
    void Init(const std::string& appKey) override;
    void ValidateIntegration() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placement) override;
    void OnApplicationPause(bool paused) override;

private:
    void Tell(std::function<void(const Listener&)> event) const;

    // Shared with the events on their way, which a stand-in replaced meanwhile drops.
    std::shared_ptr<Listener> listener_ = std::make_shared<Listener>();
    Screen screen_;
    Watcher watcher_;
    bool initialized_ = false;
    bool noneAvailable_ = false;
    bool failNext_ = false;
    std::optional<Outcome> answerEvery_;
    std::optional<std::string> showing_;
    double availableAt_ = 0;
};

}  // namespace mw

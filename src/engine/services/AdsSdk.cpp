#include "engine/services/AdsSdk.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace mw {
namespace {

// Each call is a debug line; it becomes ready on the next frame and never has a video.
class StandInAdsSdk final : public AdsSdk {
public:
    void SetListener(Listener listener) override { listener_ = std::move(listener); }
    void SetAdapterDebug(bool enabled) override { Log::Debug("ads: adapter debug {}", enabled); }
    void SetTrackNetworkState(bool enabled) override { Log::Debug("ads: network state tracking {}", enabled); }
    void SetMetaData(const std::string& key, const std::string& value) override {
        Log::Debug("ads: meta data {} = {}", key, value);
    }
    void SetConsent(bool consent) override { Log::Debug("ads: consent {}", consent); }
    void SetUserId(const std::string& userId) override { Log::Debug("ads: user id {}", userId); }
    void Init(const std::string& appKey) override {
        Log::Debug("ads: init {} for rewarded video", appKey);
        Engine::Post([this] {
            if (listener_.initialized) listener_.initialized();
        });
    }
    void ValidateIntegration() override { Log::Debug("ads: integration validated"); }
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo(const std::string& placement) override {
        Log::Debug("ads: no video to show for {}", placement);
        Engine::Post([this] {
            if (listener_.showFailed) listener_.showFailed("no video available");
        });
    }
    void OnApplicationPause(bool paused) override { Log::Debug("ads: app paused {}", paused); }

private:
    Listener listener_;
};

}  // namespace

std::unique_ptr<AdsSdk> AdsSdk::StandIn() { return std::make_unique<StandInAdsSdk>(); }

}  // namespace mw

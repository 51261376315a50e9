/*
 * Supplies a social SDK whose calls end as debug lines. Init alone changes state: it posts a
 * callback that marks the SDK initialized and then runs the caller's continuation, so
 * IsInitialized stays false until that posted work has run.
 */
#include "engine/services/SocialSdk.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace mw {
namespace {

// Nothing leaves the machine: each call is a debug line, and the start completes on the next frame.
class StandInSocialSdk final : public SocialSdk {
public:
    bool IsInitialized() const override { return initialized_; }
    // The client token is left unnamed, so it never reaches the log.
    void Init(const std::string& appId, const std::string&, const std::string& locale,
              std::function<void()> onInitialized) override {
        Log::Debug("social: init app {} in {}", appId, locale);
        Engine::Post([this, done = std::move(onInitialized)] {
            // Set before the continuation runs, so code in it that asks IsInitialized already gets
            // true.
            initialized_ = true;
            if (done) done();
        });
    }
    void ActivateApp() override { Log::Debug("social: app activated"); }
    void SetAdvertiserTracking(bool enabled) override { Log::Debug("social: advertiser tracking {}", enabled); }
    void LogAppEvent(const std::string& name, const Parameters& parameters) override {
        Log::Debug("social: event '{}' with {} parameters", name, parameters.size());
    }
    void LogTutorialCompleted() override { Log::Debug("social: tutorial completed"); }

private:
    bool initialized_ = false;
};

}  // namespace

std::unique_ptr<SocialSdk> SocialSdk::StandIn() { return std::make_unique<StandInSocialSdk>(); }

}  // namespace mw

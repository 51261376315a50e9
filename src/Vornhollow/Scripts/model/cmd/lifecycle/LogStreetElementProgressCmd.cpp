/*
 * Compares the activated element count with a step that depends on city and count, and either logs
 * it at once or marks it pending in LogProxy. The city index, count and dirty flag kept there
 * always belong together, so a pending count can still be logged after the player has moved to
 * another city.
 */
#include "Vornhollow/Scripts/model/cmd/lifecycle/LogStreetElementProgressCmd.h"

#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"

namespace Vornhollow {
namespace {

struct Current {
    int cityIndex = 0;
    int count = 0;
};

Current CurrentCity() {
    return {PlayerProxy::instance().GetCityIndex(),
            static_cast<int>(StreetProxy::instance().GetActivatedElementUids().size())};
}

// City 0 with 7 elements has step 1 and logs; city 1 with 7 has step 5 and waits; 55 has step 10
// and waits until 60.
int StepFor(int cityIndex, int count) {
    if (cityIndex == 0 && count <= 10) return 1;
    return count <= 50 ? 5 : 10;
}

}  // namespace

void LogStreetElementProgressCmd::LogPending() {
    auto& log = LogProxy::instance();
    if (!log.streetElementsDirty) return;
    // Uses the remembered city and count, since the current ones may already be those of the next
    // city.
    ServerLogCmd().Run("streetelementprogress", log.activeCityIndex, log.streetElementCount);
    log.streetElementsDirty = false;
}

void LogStreetElementProgressCmd::Run() {
    const auto [cityIndex, count] = CurrentCity();
    Record(cityIndex, count);
}

void LogStreetElementProgressCmd::Record(int cityIndex, int count) {
    auto& log = LogProxy::instance();
    // Must come before the fields below are overwritten, or the old city's last count would be
    // lost.
    if (cityIndex != log.activeCityIndex) LogPending();
    if (count > 0 && count % StepFor(cityIndex, count) == 0) {
        ServerLogCmd().Run("streetelementprogress", cityIndex, count);
        log.streetElementsDirty = false;
    } else if (count > 0) {
        log.streetElementsDirty = true;
    }
    log.activeCityIndex = cityIndex;
    log.streetElementCount = count;
}

void LogStreetElementProgressCmd::RunOnCityBackground() { LogPending(); }

void LogStreetElementProgressCmd::RunOnCityForeground() {
    auto& log = LogProxy::instance();
    if (log.activeCityIndex >= 0) LogPending();
    const auto [cityIndex, count] = CurrentCity();
    log.activeCityIndex = cityIndex;
    log.streetElementCount = count;
}

}  // namespace Vornhollow

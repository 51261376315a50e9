/*
 * Watches the city's build progress on the screen tick and runs the end command once progress
 * reaches 100 percent and the screen is free. The switch event then drives the flight: it turns on
 * the separate camera if that is off, or else moves it to the next path. Update flies that camera
 * and runs the end command again near the end of a path. The hide event stops the flight and
 * resets the path and the timer.
 */
#include "Vornhollow/Scripts/view/map/FireworksMediator.h"

#include <algorithm>
#include <cmath>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/EndSequenceCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/StopEndSequenceCmd.h"
#include "Vornhollow/Scripts/model/cmd/quests/CheckStatueUnlockCmd.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Time.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(FireworksMediator);

namespace {

int CityPercent() {
    // No city data counts as 0 percent, so the tick check just keeps waiting.
    const CityPlayerData* city = PlayerProxy::instance().GetCityPlayerData();
    return city ? city->GetBuildProgressPercent() : 0;
}

/// A popup, a ride or a statue flight holds the screen: the modal popup is up or the main camera is off.
bool ScreenIsTaken() {
    // A statue earned by the same last purchase goes first: its flight would start over the end's.
    if (DefaultPopup::modalPopup || CheckStatueUnlockCmd::IsPending()) return true;
    const auto* camera = ScreenProxy::instance().mainCamera.TryGet();
    // A missing camera counts as taken too; OnTick then tries again on the next tick.
    return !camera || !camera->enabled() || !camera->gameObject().activeSelf();
}

}  // namespace

void FireworksMediator::Awake() {
    DefaultMediator::Awake();
    ShowFlight(false);
}

void FireworksMediator::ShowFlight(bool shown) {
    widget::Show(fireworks, shown);
    if (auto* camera = cam.TryGet()) camera->SetEnabled(shown);
}

void FireworksMediator::OnStartUpMediator(bool start) {
    widget::Show(content, start);
    ShowFlight(false);
    Listen(start);
    // The check runs for a city that becomes finished here, never for one that already was.
    if (CityPercent() == 100) Listen(false);
}

void FireworksMediator::Listen(bool start) {
    auto& screen = ScreenProxy::instance();
    screen.Listen(start, ScreenProxy::EVENT_SCREEN_TICK, {this, &FireworksMediator::OnTick});
    screen.Listen(start, ScreenProxy::EVENT_HIDE_ENDSCREEN, {this, &FireworksMediator::StopSequence});
    screen.Listen(start, ScreenProxy::EVENT_SWITCH_ENDSCREEN_SPLINE, {this, &FireworksMediator::Transition});
}

void FireworksMediator::OnTick(const EventData& /*ed*/) {
    if (ScreenIsTaken()) return;
    isActive = CityPercent() >= 100;
    if (!isActive) return;
    // Unsubscribing before the command runs keeps a later tick from starting the end sequence a
    // second time.
    ScreenProxy::instance().StopListening(ScreenProxy::EVENT_SCREEN_TICK, {this, &FireworksMediator::OnTick});
    EndSequenceCmd().Run(false);
}

void FireworksMediator::Transition(const EventData& /*ed*/) {
    switching = false;
    timer = 0;
    const int paths = static_cast<int>(splines.size());
    // Wraps round: with 3 paths, index 2 goes to 0. Testing for no paths avoids a modulo by zero.
    currentSplineIndex = paths > 0 ? (currentSplineIndex + 1) % paths : 0;
    auto* camera = cam.TryGet();
    // An enabled camera means a flight is under way and only its path had to change; below, a new
    // flight starts at path 0.
    if (!camera || camera->enabled()) return;
    isActive = true;
    widget::Show(content, true);
    ShowFlight(true);
    currentSplineIndex = 0;
}

void FireworksMediator::Update() {
    if (!isActive || splines.empty()) return;
    auto* camera = cam.TryGet();
    const auto* path = splines.at(currentSplineIndex).TryGet();
    if (!camera || !path) return;
    // The flag limits this to one run per path although timer stays past the mark for many frames;
    // Transition clears it.
    if (timer >= kSwitchAt && !switching) {
        EndSequenceCmd().Run(false);
        switching = true;
    }
    const mw::Vec3 at = path->MoveAlong(timer, kStepDistance, 3);
    const mw::Vec3 ahead = path->GetPoint(std::min(timer + kLookAhead, 1.0f));
    auto& eye = camera->transform();
    // Level with the horizon: only the turn about the vertical axis is kept.
    const mw::Vec3 flat(ahead.x - at.x, 0, ahead.z - at.z);
    // Where both points nearly coincide there is no heading, so the last one stays. A flat of (1,
    // 0, 0) gives 90 degrees, (0, 0, 1) gives 0.
    if (glm::length(flat) > 1e-4f) eye.SetEulerAngles({0, glm::degrees(std::atan2(flat.x, flat.z)), 0});
    eye.SetPosition(at);
    // A path without a speed entry gets 0, so the camera stands still on it. At 0.1, timer reaches
    // 0.8 after 8 seconds.
    const float speed = currentSplineIndex < static_cast<int>(camSpeeds.size()) ? camSpeeds[currentSplineIndex] : 0;
    timer += static_cast<float>(mw::Time::deltaTime()) * speed;
}

void FireworksMediator::StopSequence(const EventData& /*ed*/) {
    ShowFlight(false);
    widget::Show(content, false);
    isActive = false;
    timer = 0;
    currentSplineIndex = 0;
    StopEndSequenceCmd().Run();
}

}  // namespace Vornhollow

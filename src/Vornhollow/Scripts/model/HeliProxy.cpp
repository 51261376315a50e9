/*
 * Runs each aircraft through a cycle of spawn, flight, parking and take-off, and tracks which one
 * is being ridden. AddHeli creates a record bound to a spline, OnTick moves the records between
 * states and raises events for listeners to act on, and UpdateHeliPosition advances the flight
 * that OnTick watches for its end. Splines have to be set after ReadData, which clears them, and
 * before AddHeli. Riding is separate state, shared by the enter, leave, pause and resume methods.
 */
#include "Vornhollow/Scripts/model/HeliProxy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/vo/ExtensionData.h"
#include "Vornhollow/Scripts/model/vo/HeliType.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {

namespace {

constexpr float kZeppelinSpeedFactor = 0.4f;
constexpr float kLastProgress = 0.9999f;
// Measured in path progress: at 0.5 the nose points to the spot at 0.503.
constexpr float kLookAhead = 0.003f;
constexpr float kBankFactor = 50;
constexpr int kBankingCity = 3;

// A pad may lie at the start or the end of a path, so the closer end counts. A spline without
// points is infinitely far away and loses to one that has them.
float DistanceToNearerEnd(const mw::BezierSplineComponent& spline, mw::Vec3 to) {
    const int count = spline.PointCount();
    if (count == 0) return std::numeric_limits<float>::infinity();
    return std::min(glm::distance(spline.PointPosition(0), to), glm::distance(spline.PointPosition(count - 1), to));
}

// For example, 1.23456 becomes 12346 after scaling and rounding, then 1.2346.
float RoundTo4Places(float value) { return mw::RoundHalfEven(value * 10000.0f) / 10000.0f; }

}  // namespace

HeliProxy& HeliProxy::instance() {
    static HeliProxy proxy;
    return proxy;
}

void HeliProxy::ReadData(int /*cityIndex*/) { Reset(); }

void HeliProxy::SaveDataImmediately() {}

// Besides the aircraft this drops the splines and sets the spawn limit to 0, so AddHeli refuses
// and OnTick does nothing until both are set again.
void HeliProxy::Reset() {
    heliDataList.clear();
    moveSpeed = 0.3f;
    currentInsideHeli = {};
    isPausedCurrentInsideHeli = false;
    splines.reset();
    totalHelisToSpawn = 0;
}

// Creates a record without a figure; OnTick asks for the figure later. If the nearest path is
// taken the pad gets no aircraft, as the second nearest is not tried. On equal distances the
// earlier spline wins.
bool HeliProxy::AddHeli(mw::Vec3 closeTo) {
    if (!splines) return false;
    const mw::Ref<mw::BezierSplineComponent>* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& spline : *splines) {
        const auto* alive = spline.TryGet();
        if (!alive) continue;
        const float distance = DistanceToNearerEnd(*alive, closeTo);
        if (!nearest || distance < nearestDistance) {
            nearest = &spline;
            nearestDistance = distance;
        }
    }
    if (!nearest) return false;
    // One flight path carries one aircraft, however many pads lie nearest to it.
    const auto* path = nearest->TryGet();
    if (std::ranges::any_of(heliDataList, [&](const auto& heli) { return heli->spline.TryGet() == path; }))
        return false;
    auto heli = std::make_shared<HeliData>();
    heli->spline = *nearest;
    heliDataList.push_back(std::move(heli));
    return true;
}

int HeliProxy::AddHelisAtHelipads() {
    int added = 0;
    for (const ExtensionData* pad :
         BuildingProxy::instance().GetExtensionsByShortName(ElementNameUtil::HELIPAD_SHORTNAME)) {
        if (AddHeli({pad->position.x, pad->position.y, pad->position.z})) ++added;
    }
    return added;
}

void HeliProxy::OnTick() {
    // A negative limit is raised to 0 before the conversion, which would otherwise turn it into a
    // huge count. With 5 records and a limit of 3, the first three are served.
    const std::size_t taking = std::min(heliDataList.size(), static_cast<std::size_t>(std::max(totalHelisToSpawn, 0)));
    for (std::size_t i = 0; i < taking; ++i) {
        // Copied: a listener may add to the list.
        const std::shared_ptr<HeliData> heli = heliDataList[i];
        // No figure yet: the flight is set to its start and the spawn event is raised, again on
        // each tick until hc is set.
        if (!heli->hc) {
            heli->isParking = false;
            heli->userStopped = false;
            heli->progress = 0;
            heli->parkingTickCountdown = TICKS_PARKING_TIME;
            TriggerEvent(EVENT_SPAWN_HELI, heli);
            continue;
        }
        // A stop by the user also freezes the parking countdown and the landing check.
        if (heli->userStopped) continue;
        if (heli->isParking) {
            // Landing sets the countdown to 20, so the aircraft takes off on the twentieth tick
            // after it, from progress 0.
            if (--heli->parkingTickCountdown > 0) continue;
            heli->isParking = false;
            heli->parkingTickCountdown = TICKS_PARKING_TIME;
            heli->progress = 0;
            TriggerEvent(EVENT_RESUME_HELI, heli);
            continue;
        }
        // A progress of exactly 1 still counts as flying.
        if (heli->progress <= 1) continue;
        // The rider is announced before the aircraft parks. The event itself does not clear
        // currentInsideHeli; LeaveInsideHeli does that.
        if (IsInHeli(heli->hc.TryGet())) TriggerEvent(EVENT_AUTO_LEAVE_HELI, heli);
        heli->parkingTickCountdown = TICKS_PARKING_TIME;
        heli->isParking = true;
        TriggerEvent(EVENT_PAUSE_HELI, heli);
    }
}

// Moves one aircraft a step along its path and turns it towards the flight direction. Without a
// live figure or spline the progress stays as it was.
void HeliProxy::UpdateHeliPosition(HeliData& heli, float speed, int cityIndex) {
    auto* figure = heli.hc.TryGet();
    const auto* spline = heli.spline.TryGet();
    if (!figure || !spline) return;
    float t = std::min(heli.progress, kLastProgress);
    // Read before MoveAlong, because t is stored as the new progress afterwards.
    const bool takingOff = t <= 0;
    float distance = moveSpeed * speed;
    // With a moveSpeed of 0.3 and a speed of 10 the step is 3, and 1.2 for a zeppelin.
    if (figure->type == HeliType::ZEPPELIN) distance *= kZeppelinSpeedFactor;
    const mw::Vec3 moved = spline->MoveAlong(t, distance, 3);
    // Stored without a clamp, since OnTick takes a value above 1 as the end of the flight.
    heli.progress = t;

    mw::Transform& transform = figure->gameObject().transform();
    const float ahead = std::clamp(heli.progress + kLookAhead, 0.0f, kLastProgress);
    transform.LookAt(spline->GetPoint(ahead));
    const mw::Vec3 look = transform.eulerAngles();
    if (cityIndex == kBankingCity) {
        // A flight starts level, and a heading that crosses north turns by the short way.
        const float turn = takingOff ? 0 : std::remainder(heli.lastyRotation - look.y, 360.0f);
        // The roll is fifty times the turn of this step: a heading going from 90.2 to 90 rolls by
        // 10 degrees, and one going from 359.9 to 0.1 by -10, not by thousands.
        const float roll = RoundTo4Places(turn * kBankFactor);
        transform.SetEulerAngles({look.x, look.y, roll});
        heli.lastyRotation = transform.eulerAngles().y;
        heli.lastzRotation = roll;
    } else {
        // In the other cities the aircraft keeps its heading but stays level, without pitch or
        // roll.
        transform.SetEulerAngles({0, look.y, 0});
    }
    transform.SetPosition(moved);
}

// Null is turned away first, because a record still waiting for its figure also holds null and
// would match.
std::shared_ptr<HeliData> HeliProxy::GetDataByHeli(const HeliClass* hc) const {
    if (!hc) return nullptr;
    for (const auto& heli : heliDataList)
        if (heli->hc.TryGet() == hc) return heli;
    return nullptr;
}

std::shared_ptr<HeliData> HeliProxy::GetCurrentHeliData() const {
    if (!IsInHeli()) return nullptr;
    return GetDataByHeli(currentInsideHeli.TryGet());
}

bool HeliProxy::IsInHeli() const { return static_cast<bool>(currentInsideHeli); }

bool HeliProxy::IsInHeli(const HeliClass* hc) const { return hc && IsInHeli() && currentInsideHeli.TryGet() == hc; }

bool HeliProxy::IsPaused() const { return IsInHeli() && isPausedCurrentInsideHeli; }

// One aircraft can be ridden at a time; a second call is refused until LeaveInsideHeli. The state
// is set before the event, so listeners already see the rider inside.
bool HeliProxy::EnterInsideHeli(const mw::Ref<HeliClass>& hc) {
    if (currentInsideHeli) {
        mw::Log::Error("EnterInsideHeli currentInsideHeli already set");
        return false;
    }
    currentInsideHeli = hc;
    TriggerEvent(EVENT_ENTER_INSIDE_HELI, hc);
    return true;
}

bool HeliProxy::LeaveInsideHeli() {
    if (!currentInsideHeli) {
        mw::Log::Error("LeaveInsideHeli currentInsideHeli not set");
        return false;
    }
    currentInsideHeli = {};
    isPausedCurrentInsideHeli = false;
    TriggerEvent(EVENT_LEAVE_INSIDE_HELI);
    return true;
}

// Raises the same event as parking does; userStopped tells the two apart. The checks come before
// the changes, so a refused call leaves both flags alone.
void HeliProxy::PauseHeli(const mw::Ref<HeliClass>& hc) {
    if (!IsInHeli()) return mw::Log::Error("PauseHeli not inside a heli");
    if (isPausedCurrentInsideHeli) return mw::Log::Error("PauseHeli heli already paused");
    const auto heli = GetDataByHeli(hc.TryGet());
    if (!heli) return mw::Log::Error("PauseHeli heli not in the list");
    heli->userStopped = true;
    isPausedCurrentInsideHeli = true;
    TriggerEvent(EVENT_PAUSE_HELI, heli);
}

// The progress is untouched, so the flight goes on where it stopped, unlike the take-off after
// parking, which starts from 0.
void HeliProxy::ResumeHeli(const mw::Ref<HeliClass>& hc) {
    if (!IsInHeli()) return mw::Log::Error("ResumeHeli not inside a heli");
    if (!isPausedCurrentInsideHeli) return mw::Log::Error("ResumeHeli heli not paused");
    const auto heli = GetDataByHeli(hc.TryGet());
    if (!heli) return mw::Log::Error("ResumeHeli heli not in the list");
    heli->userStopped = false;
    isPausedCurrentInsideHeli = false;
    TriggerEvent(EVENT_RESUME_HELI, heli);
}

}  // namespace Vornhollow

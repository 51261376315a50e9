#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

// What every ride switches between: the map with its camera, movement, interface and markers, and the view from
// inside a vehicle or aircraft with none of them.
namespace Vornhollow::RideView {

/// The player rides a vehicle or an aircraft, of whichever kind.
bool Running();
/// Ends the ride of either kind, so that a car and an aircraft are never ridden at once.
void LeaveAny();
/// Any ride is left and the screen fades to black; under the black, `enter` seats the player, unless a ride began
/// meanwhile. `enter` says whether the model took the ride; `who` names the command in its sequence and lines.
void FadeIntoSeat(const std::string& who, const std::string& logAction, std::function<bool()> enter);
/// Ends a ride at `at`: the map camera turns there, a stopped ride is continued, and when the model lets the ride go
/// the map comes back. The district markers come back in any case.
void LeaveSeat(mw::Vec3 at, bool stopped, const std::function<void()>& resume, const std::function<bool()>& leave,
               const std::string& refusal);

}  // namespace Vornhollow::RideView

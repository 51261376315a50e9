#pragma once

// What every ride switches between: the map with its camera, movement, interface and markers, and the view from
// inside a vehicle or aircraft with none of them.
namespace Vornhollow::RideView {

/// The player rides a vehicle or an aircraft, of whichever kind.
bool Running();
/// Ends the ride of either kind, so that a car and an aircraft are never ridden at once.
void LeaveAny();
/// Takes the map away once a ride has begun.
void HideMap();
/// Gives the map back once a ride has ended.
void ShowMap();

}  // namespace Vornhollow::RideView

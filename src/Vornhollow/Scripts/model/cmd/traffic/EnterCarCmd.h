#pragma once

#include "engine/core/Ref.h"

namespace Vornhollow {

class CarClass;

/// A tap on a moving vehicle (road, rail or water): any ride is left, the screen fades to black, and under the black
/// the player sits inside the tapped one with the map taken away.
class EnterCarCmd {
public:
    void Run(const mw::Ref<CarClass>& cc);
};

}  // namespace Vornhollow

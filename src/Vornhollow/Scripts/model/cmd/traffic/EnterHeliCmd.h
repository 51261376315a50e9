#pragma once

#include "engine/core/Ref.h"

namespace Vornhollow {

class HeliClass;

/// A tap on a moving aircraft: any ride is left, the screen fades to black, and under the black the player
/// sits inside the tapped one with the map taken away.
class EnterHeliCmd {
public:
    void Run(const mw::Ref<HeliClass>& hc);
};

}  // namespace Vornhollow

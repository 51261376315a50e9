#pragma once

#include "Vornhollow/Scripts/model/AllProxies.h"
#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/utils/common/MapUtils.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

// The game as at the first start of the program, for a test: the models live once in a process, and a test must not
// see what another left in them.
namespace Vornhollow::test {

/// What a start of the program finds on the same device: an empty engine with no scene, no tweens and no timer
/// sequences, the clock at `unixNow`, no city map and no popup, and every model as new (no records, no run-time state,
/// no listeners). The services, and so the saved files, stay as they are.
inline void RestartGame(double unixNow) {
    TSequence::KillAll();
    mw::Engine::Reset();
    mw::Time::Reset(unixNow);
    MapUtils::Reset();
    DefaultPopup::modalPopup = {};
    for (DefaultProxy* model : AllProxies::List())
        if (model) model->Renew();
}

/// A first start on a new device: the same, with every service in memory and empty.
inline void ResetGame(double unixNow = 0) {
    mw::Services::Get().UseMemory();
    RestartGame(unixNow);
}

}  // namespace Vornhollow::test

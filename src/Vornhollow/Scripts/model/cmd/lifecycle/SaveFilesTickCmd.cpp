/*
 * Run limits how often a save round starts, and Stage turns the dirty models into a delayed chain
 * of write callbacks. The time of the last round lives in PlayerProxy, so it outlasts this
 * short-lived command object.
 */
#include "Vornhollow/Scripts/model/cmd/lifecycle/SaveFilesTickCmd.h"

#include <vector>

#include "Vornhollow/Scripts/model/AllProxies.h"
#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"

namespace Vornhollow {

void SaveFilesTickCmd::Run() {
    auto& player = PlayerProxy::instance();
    const int now = TimeUtil::CurrentSec();
    if (now - player.lastSaveTimestamp < MIN_SECONDS_BETWEEN) return;
    player.lastSaveTimestamp = now;
    Stage(AllProxies::List());
}

void SaveFilesTickCmd::Stage(std::span<DefaultProxy* const> models) {
    std::vector<TSequence::Action> steps;
    for (auto* model : models)
        if (model && model->dirty) steps.emplace_back([model] { model->SaveDataImmediatelyIfDirty(); });
    if (steps.empty()) return;
    TSequence::Sequence()->SetDelay(STEP_DELAY).AppendCallbacks(steps).SetName("SaveFilesTickCmd");
}

}  // namespace Vornhollow

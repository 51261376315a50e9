/*
 * Turns the dirty models of a list into save steps, in list order, and hands them to one delayed
 * sequence.
 */
#include "Vornhollow/Scripts/cmd/lifecycle/SaveFilesTickCmd.h"

#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"

namespace Vornhollow {

void SaveFilesTickCmd::Run() {
    // TODO(PlayerProxy): return when TimeUtil::SecondsElapsed(PlayerProxy.lastSaveTimestamp) < MIN_SECONDS_BETWEEN;
    // then lastSaveTimestamp = TimeUtil::CurrentSec()
    // TODO(AllProxies): Stage(AllProxies::List())
}

void SaveFilesTickCmd::Stage(std::span<DefaultProxy* const> models) {
    std::vector<TSequence::Action> steps;
    // Each step keeps the bare pointer, not the span, so the model itself must outlive the
    // sequence.
    for (auto* model : models)
        if (model && model->dirty) steps.emplace_back([model] { model->SaveDataImmediatelyIfDirty(); });
    // With nothing dirty, no sequence is created.
    if (steps.empty()) return;
    TSequence::Sequence()->SetDelay(STEP_DELAY).AppendCallbacks(steps).SetName("SaveFilesTickCmd");
}

}  // namespace Vornhollow

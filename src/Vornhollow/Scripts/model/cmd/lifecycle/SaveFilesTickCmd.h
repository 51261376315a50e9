#pragma once

#include <span>

// Staged saving: at most every 5 s, the models that are dirty at that moment are written one by one, 0.1 s of game
// time apart, in the order of the model list, so that no frame writes them all.
namespace Vornhollow {

class DefaultProxy;

class SaveFilesTickCmd {
public:
    static constexpr int MIN_SECONDS_BETWEEN = 5;
    static constexpr float STEP_DELAY = 0.1f;

    void Run();
    /// One staging of `models` (null places are skipped): a step for each model dirty now, which writes it if it is
    /// still dirty then.
    void Stage(std::span<DefaultProxy* const> models);
};

}  // namespace Vornhollow

#pragma once

namespace Vornhollow {

/// Turns a street element an eighth of a turn about the vertical axis, lifting it and dropping it back in place, and
/// reports the turn to the quest at once.
class RotateObjectCmd {
public:
    static constexpr float STEP_DEGREES = 45;
    static constexpr float LIFT = 4;

    /// `rotDirection` 1 turns left (adds to the heading), -1 right.
    void Run(int elementUid, int rotDirection);
};

}  // namespace Vornhollow

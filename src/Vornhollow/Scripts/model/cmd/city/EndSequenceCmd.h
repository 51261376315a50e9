#pragma once

namespace Vornhollow {

/// The end screen of a finished city: the first run takes the game view away, and every run fades to black and,
/// under the black, either moves the flight on to its next path or, when `last`, closes the end screen.
class EndSequenceCmd {
public:
    void Run(bool last);
};

}  // namespace Vornhollow

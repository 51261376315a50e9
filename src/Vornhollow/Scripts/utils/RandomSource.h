#pragma once

namespace Vornhollow {

/// What the game asks of a random generator. Integer ranges include `from` and exclude `max`; float ranges include
/// both ends.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Range(int from, int max) = 0;
    virtual float Range(float from, float max) = 0;
};

}  // namespace Vornhollow

#pragma once

namespace Vornhollow {

/// One point of a train's speed profile: from this lane parameter on, the train heads for this step per frame.
struct TrainSplinsData {
    float progress = 0;
    float speed = 0;
};

}  // namespace Vornhollow

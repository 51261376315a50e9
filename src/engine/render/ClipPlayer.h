#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rig.h"

namespace mw {

/// Plays one clip of a rig at a time and keeps every part's place and turn in its parent. It holds a few numbers a
/// part and allocates nothing once made, so that hundreds of figures can each keep one.
class ClipPlayer {
public:
    explicit ClipPlayer(std::shared_ptr<const Rig> rig);

    /// Starts the clip of that name from its beginning; playing the clip that plays already goes on with it. A name
    /// the rig lacks changes nothing and gives false.
    bool Play(std::string_view clip);
    /// Moves on by `seconds` times `speed` and poses the parts; a looping clip wraps, another one holds its end.
    void Advance(float seconds);
    /// How fast the clip plays: 2 is twice as fast, 0 holds it.
    float speed = 1;

    /// The clip playing, empty before the first.
    std::string_view clip() const;
    /// Seconds into the clip, wrapped for a loop.
    float time() const { return time_; }

    const Rig& rig() const { return *rig_; }
    Vec3 LocalPosition(int part) const { return positions_[static_cast<std::size_t>(part)]; }
    Quat LocalRotation(int part) const { return rotations_[static_cast<std::size_t>(part)]; }
    /// Every part's matrix in the model's space, parents applied.
    void ModelMatrices(std::vector<Mat4>& out) const;

private:
    void Pose();

    std::shared_ptr<const Rig> rig_;
    int clip_ = -1;
    float time_ = 0;
    std::vector<Vec3> positions_;
    std::vector<Quat> rotations_;
};

}  // namespace mw

/*
 * Samples the tracks of a rig's clip at the current time and keeps the resulting position and
 * rotation of each part. Play and Advance change the clip or the time and then call Pose, so the
 * stored pose matches both. Part indices are those of the rig, which must not be null.
 */
#include "engine/render/ClipPlayer.h"

#include <algorithm>
#include <cmath>

namespace mw {
namespace {

/// The track's value at `time`, linear between the two keys around it and held beyond the first and last.
Vec4 Sample(const Rig::Track& track, float time) {
    const auto& times = track.times;
    // Finds the first key later than time, so times must ascend and the track needs at least one
    // key. With keys at 0, 1 and 3, time 2 finds the key at 3 and a share of (2 - 1) / 2 = 0.5.
    const auto next = std::upper_bound(times.begin(), times.end(), time);
    if (next == times.begin()) return track.values.front();
    if (next == times.end()) return track.values.back();
    const auto i = static_cast<std::size_t>(next - times.begin());
    const float span = times[i] - times[i - 1];
    const float share = span > 0 ? (time - times[i - 1]) / span : 1;
    if (!track.rotation) return glm::mix(track.values[i - 1], track.values[i], share);
    const Vec4 a = track.values[i - 1], b = track.values[i];
    // Tracks store x, y, z, w, while the Quat constructor takes w first.
    const Quat q = glm::slerp(Quat(a.w, a.x, a.y, a.z), Quat(b.w, b.x, b.y, b.z), share);
    return {q.x, q.y, q.z, q.w};
}

}  // namespace

ClipPlayer::ClipPlayer(std::shared_ptr<const Rig> rig) : rig_(std::move(rig)) {
    positions_.resize(rig_->parts.size());
    rotations_.resize(rig_->parts.size());
    Pose();
}

bool ClipPlayer::Play(std::string_view clip) {
    const int index = rig_->FindClip(clip);
    if (index < 0) return false;
    // A clip that has run to its end counts as playing too, so naming it again does not restart
    // it.
    if (index == clip_) return true;
    clip_ = index;
    time_ = 0;
    Pose();
    return true;
}

std::string_view ClipPlayer::clip() const {
    return clip_ < 0 ? std::string_view() : std::string_view(rig_->clips[static_cast<std::size_t>(clip_)].name);
}

void ClipPlayer::Advance(float seconds) {
    if (clip_ < 0) return;
    const Rig::Clip& clip = rig_->clips[static_cast<std::size_t>(clip_)];
    time_ += seconds * speed;
    if (clip.length <= 0) {
        // Also keeps a length of 0 away from fmod, which would give NaN.
        time_ = 0;
    } else if (clip.loop) {
        time_ = std::fmod(time_, clip.length);
        // fmod keeps the sign, which matters when speed is negative: in a clip of length 2, -0.25
        // becomes 1.75.
        if (time_ < 0) time_ += clip.length;
    } else {
        time_ = std::clamp(time_, 0.0f, clip.length);
    }
    Pose();
}

void ClipPlayer::Pose() {
    for (std::size_t i = 0; i < rig_->parts.size(); ++i) {
        // Starting from the rig's own pose keeps parts without a track in this clip from staying
        // where an earlier clip left them.
        positions_[i] = rig_->parts[i].translation;
        rotations_[i] = rig_->parts[i].rotation;
    }
    if (clip_ < 0) return;
    for (const Rig::Track& track : rig_->clips[static_cast<std::size_t>(clip_)].tracks) {
        const Vec4 value = Sample(track, time_);
        const auto part = static_cast<std::size_t>(track.part);
        if (track.rotation)
            rotations_[part] = glm::normalize(Quat(value.w, value.x, value.y, value.z));
        else
            positions_[part] = Vec3(value);
    }
}

void ClipPlayer::ModelMatrices(std::vector<Mat4>& out) const {
    out.resize(rig_->parts.size());
    for (std::size_t i = 0; i < rig_->parts.size(); ++i) {
        const Rig::Part& part = rig_->parts[i];
        const Mat4 local =
            glm::scale(glm::translate(Mat4(1), positions_[i]) * glm::mat4_cast(rotations_[i]), part.scale);
        // Reads the parent's finished matrix, so parents must precede children in the rig. A
        // part's scale carries over to its children.
        out[i] = part.parent < 0 ? local : out[static_cast<std::size_t>(part.parent)] * local;
    }
}

}  // namespace mw

#pragma once

#include <memory>
#include <string_view>

namespace mw {

class AudioClip;

/// A component's field that holds a clip. Scene files fill it with a resource path ("Sounds/CashRegister"), and a
/// path that names no sound is an error of the file.
class AudioClipSlot {
public:
    AudioClipSlot() = default;
    AudioClipSlot(std::shared_ptr<AudioClip> clip) : clip_(std::move(clip)) {}

    const std::shared_ptr<AudioClip>& Get() const { return clip_; }
    AudioClip* operator->() const { return clip_.get(); }
    explicit operator bool() const { return clip_ != nullptr; }
    bool operator==(const AudioClipSlot& other) const { return clip_ == other.clip_; }

    /// Loads the clip at `path`; throws std::invalid_argument when there is none.
    void SetFromText(std::string_view path);

private:
    std::shared_ptr<AudioClip> clip_;
};

}  // namespace mw

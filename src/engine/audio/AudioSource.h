#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace mw {

class AudioClip;

/// A place in the scene that plays one clip: an effect, or with `stream` set, the game's one music stream. Playing
/// again starts from the beginning; switching the source off or destroying it stops its sound.
class AudioSource : public Component {
public:
    std::string_view TypeName() const override { return "AudioSource"; }

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// A new clip stops the old one.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool stream() const { return stream_; }
    void SetStream(bool stream);

    /// Plays the clip from its start, also when it was playing; nothing without a clip.
    void Play();
    void Stop();
    bool isPlaying() const;

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    bool stream_ = false;
    Audio::Voice voice_ = 0;
    Audio::Ticket ticket_ = 0;
};

}  // namespace mw

#pragma once

#include <memory>
#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClipSlot.h"
#include "engine/scene/Component.h"

namespace mw {

/// A place in the scene that plays one clip: an effect, or with `stream` set, the game's one music stream. Playing
/// again starts from the beginning; switching the source off or destroying it stops its sound. `loop` and `stream`
/// take effect at the next Play.
///
///     <Object name="CashRegister" with="AudioSource" clip="Sounds/CashRegister"/>
class AudioSource : public Component {
public:
    AudioClipSlot clip;
    bool loop = false;
    bool stream = false;

    std::string_view TypeName() const override { return "AudioSource"; }

    /// A new clip stops the old one.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// Plays the clip from its start, also when it was playing; nothing without a clip.
    void Play();
    void Stop();
    bool isPlaying() const;

    BOOST_DESCRIBE_CLASS(AudioSource, (Component), (clip, loop, stream), (), ())

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    Audio::Voice voice_ = 0;
    Audio::Ticket ticket_ = 0;
    bool playingStream_ = false;  // how the sound that plays now was started
};

}  // namespace mw

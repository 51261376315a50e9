#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class AudioClip;
class AudioSource;
}  // namespace mw

// The scene view that owns the audio sources: it plays effects on the source that carries the effect's name and
// music on the source named "BgSound", obeys the sound and music settings, and asks for the next track when one
// ends. It listens to the sound model only while the city runs.
namespace Vornhollow {

class TSequence;

class SoundMediator : public DefaultMediator {
public:
    static constexpr const char* BG_SOUND_SOURCE = "BgSound";

    std::string_view TypeName() const override { return "SoundMediator"; }

    void OnStartUpMediator(bool start) override;

    void OnPlayOnceEvent(const EventData& e);
    void OnPlayBackgroundMusic(const EventData& e);
    void OnPlayEventMusic(const EventData& e);
    void OnStopAll(const EventData& e);
    void OnSettingsUpdated(const EventData& e);

    void PlayRegularSound(const std::string& name, bool forcePlay = true);
    void PlayBgSound(const std::string& snd);
    void StopEverything();

    std::vector<mw::Ref<mw::AudioSource>> allAudioSources;
    mw::Ref<mw::AudioSource> bgSoundSource;
    std::shared_ptr<TSequence> bgSoundEndSequence;

    BOOST_DESCRIBE_CLASS(SoundMediator, (DefaultMediator), (), (), ())

private:
    void Listen(bool start);
    void OnMusicLoaded(const std::string& snd, const std::shared_ptr<mw::AudioClip>& clip);
    static bool SoundOn();
    static bool MusicOn();

    // The track asked for last; a download that ends after it was dropped (music off, background) plays nothing.
    std::string wantedMusic_;
};

}  // namespace Vornhollow

/*
 * Turns the sound model's events into playback on the audio sources found under this object. An
 * effect plays at once on the first source that matches its name. Music takes a longer way: the
 * wanted track is noted, its clip is loaded, and the callback plays it only if that track is still
 * the wanted one. A sequence as long as the clip then asks the model for the next track. Stopping,
 * by event or by setting, clears all of this state together.
 */
#include "Vornhollow/Scripts/view/common/SoundMediator.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(SoundMediator);

bool SoundMediator::SoundOn() {
    const auto* settings = PlayerProxy::instance().GetSettings();
    // Without settings, sound counts as on; the same holds for music.
    return !settings || settings->settingSound;
}

bool SoundMediator::MusicOn() {
    const auto* settings = PlayerProxy::instance().GetSettings();
    return !settings || settings->settingMusic;
}

void SoundMediator::Listen(bool start) {
    auto& sounds = SoundProxy::instance();
    sounds.Listen(start, SoundProxy::EVENT_PLAY_ONCE, EventListener(this, &SoundMediator::OnPlayOnceEvent));
    sounds.Listen(start, SoundProxy::EVENT_PLAY_BACKGROUND_MUSIC,
                  EventListener(this, &SoundMediator::OnPlayBackgroundMusic));
    sounds.Listen(start, SoundProxy::EVENT_PLAY_EVENT_MUSIC, EventListener(this, &SoundMediator::OnPlayEventMusic));
    sounds.Listen(start, SoundProxy::EVENT_STOP_ALL, EventListener(this, &SoundMediator::OnStopAll));
    PlayerProxy::instance().Listen(start, PlayerProxy::EVENT_SETTINGS_UPDATED,
                                   EventListener(this, &SoundMediator::OnSettingsUpdated));
}

void SoundMediator::OnStartUpMediator(bool start) {
    Listen(start);
    if (content) content->SetActive(start);
    if (!start) return StopEverything();
    // Once filled, the list is kept for later starts, so a source added afterwards is not picked
    // up.
    if (allAudioSources.empty()) {
        for (auto* source : gameObject().GetComponentsInChildren<mw::AudioSource>(true))
            allAudioSources.emplace_back(source);
    }
    bgSoundSource = {};
    for (const auto& source : allAudioSources) {
        if (source && source->gameObject().name() == BG_SOUND_SOURCE) bgSoundSource = source;
    }
    if (!bgSoundSource) mw::Log::Error("SoundMediator bgSoundSource not found");
    const auto& player = PlayerProxy::instance();
    const auto* city = player.GetCityPlayerData();
    SoundProxy::instance().PreloadRemoteAudio(player.GetCityIndex(), city ? city->GetBuildProgressPercent() : 0);
}

void SoundMediator::OnPlayOnceEvent(const EventData& e) { PlayRegularSound(e.DataString()); }

void SoundMediator::OnPlayBackgroundMusic(const EventData& e) { PlayBgSound(e.DataString()); }

void SoundMediator::OnPlayEventMusic(const EventData& e) { PlayBgSound(e.DataString()); }

void SoundMediator::OnStopAll(const EventData&) { StopEverything(); }

void SoundMediator::OnSettingsUpdated(const EventData&) {
    if (MusicOn()) return SoundProxy::instance().PlayNextBackgroundMusic();
    StopEverything();
}

void SoundMediator::PlayRegularSound(const std::string& name, bool forcePlay) {
    if (name.empty()) return mw::Log::Debug("SoundMediator invalid soundname passed");
    if (!SoundOn()) return;
    for (const auto& source : allAudioSources) {
        if (!source || !source->clip) continue;
        if (source->gameObject().name() != name && source->clip->name() != name) continue;
        // Without forcePlay, a source that is still sounding is left to finish and no other match
        // is tried; with it, Play is called again.
        if (!forcePlay && source->isPlaying()) return;
        source->gameObject().SetActive(true);
        source->loop = false;
        source->Play();
        return;
    }
}

void SoundMediator::PlayBgSound(const std::string& snd) {
    if (!MusicOn()) return;
    wantedMusic_ = snd;
    // The load may outlast this object, so the callback holds a Ref and tests it before use.
    const mw::Ref<SoundMediator> self(this);
    SoundProxy::instance().LoadBgSound(snd, [self, snd](std::shared_ptr<mw::AudioClip> clip) {
        if (self) self->OnMusicLoaded(snd, clip);
    });
}

void SoundMediator::OnMusicLoaded(const std::string& snd, const std::shared_ptr<mw::AudioClip>& clip) {
    // If track A is asked for and then B, A's late clip is dropped here because B is now the
    // wanted name.
    if (!MusicOn() || wantedMusic_ != snd) return;
    // This also clears the wanted name, kills the previous end sequence and deactivates every
    // source's object, which is why the music source is activated again below.
    StopEverything();
    if (!bgSoundSource) return;
    bgSoundSource->gameObject().SetActive(true);
    bgSoundSource->SetClip(clip);
    bgSoundSource->Play();
    bgSoundEndSequence = TSequence::Sequence();
    bgSoundEndSequence->SetDelay(clip->length())
        .AppendCallback([] {})
        .SetComplete([] { SoundProxy::instance().PlayNextBackgroundMusic(); })
        .SetName("SoundMediator bgSoundEnd");
}

void SoundMediator::StopEverything() {
    wantedMusic_.clear();
    for (const auto& source : allAudioSources) {
        if (!source) continue;
        if (source->clip) source->Stop();
        source->gameObject().SetActive(false);
    }
    // Left alive, the sequence of a stopped track would still complete and ask for the next one.
    if (bgSoundEndSequence) bgSoundEndSequence->Kill();
    bgSoundEndSequence.reset();
}

}  // namespace Vornhollow

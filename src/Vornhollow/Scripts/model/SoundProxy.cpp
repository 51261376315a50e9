/*
 * Chooses background tracks and announces playback through events, while clips are fetched
 * separately through LoadBgSound. ReadData starts each city: it clears the current track and
 * refills the built-in list, and its first call creates the download queue that PreloadRemoteAudio
 * and remote loads need. Arriving downloads are noted in loadedRemoteSoundNames and the per-city
 * pool, both of which survive a city change. PlayNextBackgroundMusic then draws from that pool.
 */
#include "Vornhollow/Scripts/model/SoundProxy.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Configuration.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Vornhollow {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::ranges::find(list, s) != list.end();
}

void AddOnce(std::vector<std::string>& list, const std::string& s) {
    if (!Contains(list, s)) list.push_back(s);
}

}  // namespace

SoundProxy& SoundProxy::instance() {
    static SoundProxy proxy;
    return proxy;
}

// The address is read once per construction. Renew assigns a fresh proxy, which reads it again but
// has no download queue until the next ReadData.
SoundProxy::SoundProxy() : remoteUrl(mw::Configuration::Get().GetString("audioUrl")) {}

const std::vector<std::string>& SoundProxy::BuiltInTracks() {
    static const std::vector<std::string> tracks{"286_full_dance-with-a-stranger_0162", "286_full_lets-moonlight_0165",
                                                 "286_full_pink-diamond_0144", "286_full_sly-old-fox_0142",
                                                 "286_full_twilight-cafe_0135"};
    return tracks;
}

void SoundProxy::PlayOnce(const std::string& sound) { TriggerEvent(EVENT_PLAY_ONCE, sound); }

void SoundProxy::PlayNextBackgroundMusic() {
    std::string next;
    const auto own = cityIndex2SoundNames.find(cityIndex);
    // An empty CurrentBgMusic means nothing has been chosen since the city load, so the city opens
    // with the first track in its own pool. In city 2 with one fetched track, the first call picks
    // that track and the second draws from all cities' tracks. City 0 goes straight to the draw.
    if (CurrentBgMusic.empty() && cityIndex != 0 && own != cityIndex2SoundNames.end() && !own->second.empty())
        next = own->second.front();
    else
        next = GetAnyRandBgSound();
    mw::Log::Debug("SoundProxy PlayNextBackgroundMusic CurrentBgMusic={}", next);
    CurrentBgMusic = next;
    TriggerEvent(EVENT_PLAY_BACKGROUND_MUSIC, next);
}

void SoundProxy::PlayBgSoundStatue() {
    // Setting the name also ends the opening state, so the next PlayNextBackgroundMusic draws at
    // random.
    CurrentBgMusic = BG_SOUND_STATUE;
    TriggerEvent(EVENT_PLAY_EVENT_MUSIC, CurrentBgMusic);
}

void SoundProxy::PlayBgSoundEnding() {
    CurrentBgMusic = BG_SOUND_ENDING;
    TriggerEvent(EVENT_PLAY_BACKGROUND_MUSIC, CurrentBgMusic);
}

void SoundProxy::StopAll() { TriggerEvent(EVENT_STOP_ALL); }

void SoundProxy::PreloadRemoteAudio(int curCityIndex, int cityProgressPercent) {
    std::vector<std::pair<std::string, int>> wanted;
    // The steps add up: city 3 wants all three city tracks, each filed under key 3.
    if (curCityIndex >= 1) wanted.emplace_back(BG_SOUND_CITY1, curCityIndex);
    if (curCityIndex >= 2) wanted.emplace_back(BG_SOUND_CITY2, curCityIndex);
    if (curCityIndex >= 3) wanted.emplace_back(BG_SOUND_CITY3, curCityIndex);
    // Progress of 51 qualifies, 50 does not. Key -1 marks the ending track as loaded but keeps it
    // out of the random pool.
    if (cityProgressPercent > 50 || IN_EDITOR) wanted.emplace_back(BG_SOUND_ENDING, -1);
    if (!queueLoader) return mw::Log::Debug("SoundProxy PreloadRemoteAudio before the first city load");
    for (const auto& want : wanted) {
        const std::string& track = want.first;
        const int key = want.second;
        if (Contains(loadedRemoteSoundNames, track)) continue;
        // A preload records its track whether or not a clip came, so a later choice of it tries again.
        queueLoader->Load(remoteUrl + track, [track, key](const std::shared_ptr<mw::AudioClip>&) {
            SoundProxy::instance().AddLoadedRemoteSoundNames(key, track);
        });
    }
}

void SoundProxy::ReadData(mw::Ref<mw::Component> root, int pCityIndex) {
    CurrentBgMusic.clear();
    cityIndex = pCityIndex;
    precompiledSoundNames.clear();
    for (const auto& track : BuiltInTracks()) AddPrecompiledSoundNames(0, track);
    AddPrecompiledSoundNames(-1, BG_SOUND_STATUE);
    // The queue outlives city changes, so a root passed on later calls is not used.
    if (queueLoader) return;
    queueLoader = std::make_unique<QueuedAudioLoader>();
    queueLoader->Setup(std::move(root), DataPath());
}

bool SoundProxy::IsPrecompiled(const std::string& s) const { return Contains(precompiledSoundNames, s); }

void SoundProxy::LoadBgSound(const std::string& snd, ClipHandler completed) {
    if (IsPrecompiled(snd)) {
        auto clip = mw::AudioClip::Load("Sounds/" + snd);
        if (!clip) return mw::Log::Warning("SoundProxy no built-in track {}", snd);
        clip->SetName(snd);
        return completed(std::move(clip));
    }
    if (!queueLoader) return mw::Log::Debug("SoundProxy LoadBgSound before the first city load");
    // The name and handler are captured by value because the callback can outlive this call. The
    // city is read when the clip arrives, not when it was requested.
    queueLoader->Load(remoteUrl + snd, [snd, completed = std::move(completed)](std::shared_ptr<mw::AudioClip> clip) {
        if (!clip) return;
        clip->SetName(snd);
        auto& sounds = SoundProxy::instance();
        sounds.AddLoadedRemoteSoundNames(sounds.cityIndex, snd);
        completed(std::move(clip));
    });
}

void SoundProxy::AddToPool(int sndCityIndex, const std::string& s) {
    if (sndCityIndex != -1) AddOnce(cityIndex2SoundNames[sndCityIndex], s);
}

void SoundProxy::AddPrecompiledSoundNames(int sndCityIndex, const std::string& s) {
    AddOnce(precompiledSoundNames, s);
    AddToPool(sndCityIndex, s);
}

void SoundProxy::AddLoadedRemoteSoundNames(int sndCityIndex, const std::string& s) {
    AddOnce(loadedRemoteSoundNames, s);
    AddToPool(sndCityIndex, s);
    mw::Log::Debug("AddLoadedRemoteSoundNames sndCityIndex={} {}", sndCityIndex, s);
}

std::string SoundProxy::GetAnyRandBgSound() const {
    std::vector<const std::string*> pool;
    for (const auto& [key, tracks] : cityIndex2SoundNames) {
        for (const auto& track : tracks) {
            // The pool can name a track that is in neither list, so availability is checked here.
            // A track filed under two cities enters the draw twice.
            if (IsPrecompiled(track) || Contains(loadedRemoteSoundNames, track)) pool.push_back(&track);
        }
    }
    if (pool.empty()) return {};
    if (pool.size() == 1) return *pool.front();
    return *pool[static_cast<std::size_t>(mw::Random::Shared().Range(0, static_cast<int>(pool.size())))];
}

}  // namespace Vornhollow

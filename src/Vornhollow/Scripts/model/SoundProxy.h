#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/utils/common/QueuedAudioLoader.h"

namespace mw {
class AudioClip;
class Component;
}  // namespace mw

// The sound model: names every effect, knows which background tracks exist for which city (built in or
// downloadable), chooses the next track and announces what is to be played through its events. It saves nothing.
namespace Vornhollow {

class SoundProxy : public DefaultProxy {
public:
    static SoundProxy& instance();
    void Renew() override { *this = SoundProxy(); }

    static constexpr const char* EVENT_PLAY_ONCE = "EVENT_PLAY_ONCE";
    static constexpr const char* EVENT_PLAY_BACKGROUND_MUSIC = "EVENT_PLAY_BACKGROUND_MUSIC";
    static constexpr const char* EVENT_PLAY_EVENT_MUSIC = "EVENT_PLAY_EVENT_MUSIC";
    static constexpr const char* EVENT_STOP_ALL = "EVENT_STOP_ALL";

    static constexpr const char* SND_CASH_REGISTER = "CashRegister";
    static constexpr const char* SND_BUTTON_CLICK = "ButtonClick";
    static constexpr const char* SND_ERROR = "Error";
    static constexpr const char* SND_ITEM_LOCK = "ItemLock";
    static constexpr const char* SND_MAIN_NAV = "MainNav";
    static constexpr const char* SND_BUY = "BuySomething";
    static constexpr const char* SND_ALERT = "Alert";
    static constexpr const char* SND_UPGRADE_POP = "UpgradePop";
    static constexpr const char* SND_CLOSE = "ClosePopup";
    static constexpr const char* SND_BUILDING_ADDED = "BuildingAdded";
    static constexpr const char* SND_DISTRICT = "District";
    static constexpr const char* SND_BUILDING_COMPLETE = "BuildingComplete";
    static constexpr const char* SND_LOCK_DOOR = "LockDoor";
    static constexpr const char* SND_OPEN_DOOR = "OpenDoor";
    static constexpr const char* SND_CAR_ADDED = "CarAdded";
    static constexpr const char* SND_MAX_REACHED = "MaxReached";
    static constexpr const char* SND_BOOSTER_START = "BoosterStart";
    static constexpr const char* SND_KARMA_COLLECT = "KarmaCollect";
    static constexpr const char* SND_QUEST_ITEM_COLLECT = "QuestItemCollect";
    static constexpr const char* SND_QUEST_ITEM_PUFF = "QuestItemPuff";
    static constexpr const char* SND_QUEST_COMPLETED = "QuestCompleted";
    static constexpr const char* SND_BELLS1 = "Bells1";

    static constexpr const char* BG_SOUND_STATUE = "331_loop2_curiosity-calling_0016";
    static constexpr const char* BG_SOUND_ENDING = "331_full_curiosity-calling_0174.mp3";
    static constexpr const char* BG_SOUND_CITY1 = "286_full_all-about-eve_0154.mp3";
    static constexpr const char* BG_SOUND_CITY2 = "286_full_sweet-september-normal-mix_0146.mp3";
    static constexpr const char* BG_SOUND_CITY3 = "286_full_look-for-a-rainbow_0149.mp3";
    static const std::vector<std::string>& BuiltInTracks();

    using ClipHandler = std::function<void(std::shared_ptr<mw::AudioClip>)>;

    int cityIndex = -1;
    std::vector<std::string> precompiledSoundNames;
    std::vector<std::string> loadedRemoteSoundNames;
    /// The music pool: key 0 the built-in tracks, keys 1 to 3 the tracks fetched while in that city.
    std::map<int, std::vector<std::string>> cityIndex2SoundNames;
    std::string CurrentBgMusic;
    /// A track's file name is appended to it for downloading.
    std::string remoteUrl;
    std::unique_ptr<QueuedAudioLoader> queueLoader;

    void PlayOnce(const std::string& sound);
    void PlayButton() { PlayOnce(SND_BUTTON_CLICK); }
    void PlayNextBackgroundMusic();
    void PlayBgSoundStatue();
    void PlayBgSoundEnding();
    void StopAll();
    void PreloadRemoteAudio(int curCityIndex, int cityProgressPercent);
    void ReadData(mw::Ref<mw::Component> root, int pCityIndex);
    /// Built-in tracks at once; others through the download queue, calling `completed` only when a clip came.
    void LoadBgSound(const std::string& snd, ClipHandler completed);
    void AddPrecompiledSoundNames(int sndCityIndex, const std::string& s);
    void AddLoadedRemoteSoundNames(int sndCityIndex, const std::string& s);
    std::string GetAnyRandBgSound() const;
    void SaveDataImmediately() override {}

    bool IsPrecompiled(const std::string& s) const;

    /// The authoring tools preload the ending track whatever the progress.
    static inline bool IN_EDITOR = false;

private:
    SoundProxy();
    void AddToPool(int sndCityIndex, const std::string& s);
};

}  // namespace Vornhollow

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Vornhollow/Scripts/model/GameEvent.h"
#include "engine/core/Records.h"

// The base of every model. Each model is its own hub of named events, the only way it tells the rest of the game
// that something changed; it keeps a dirty flag that the staged and background saves read; and it reaches the save
// store by bare file name.
namespace Vornhollow {

class DefaultProxy {
public:
    DefaultProxy() = default;
    DefaultProxy(DefaultProxy&&) = default;
    DefaultProxy& operator=(DefaultProxy&&) = default;
    virtual ~DefaultProxy() = default;

    /// Makes the model as it was when first made: no records, no run-time state, no listeners. The models live once
    /// in a process; this is how a test starts from a fresh game.
    virtual void Renew() = 0;

    void StartListening(const std::string& eventName, EventListener listener);
    void StopListening(const std::string& eventName, const EventListener& listener);
    void Listen(bool start, const std::string& eventName, EventListener listener);

    void TriggerEvent(const std::string& eventName);
    void TriggerEvent(const std::string& eventName, const EventData& data);
    void TriggerEvent(const std::string& eventName, const std::string& data);
    void TriggerEvent(const std::string& eventName, const char* data) { TriggerEvent(eventName, std::string(data)); }
    void TriggerEvent(const std::string& eventName, int data);
    /// Any other payload: a record handle, a component reference, a list.
    template <class T>
    void TriggerEvent(const std::string& eventName, T data, EventData::Callback callback = {}) {
        if (auto* event = Find(eventName)) event->Invoke(EventData(std::any(std::move(data)), std::move(callback)));
    }
    void RemoveAllEvents();
    /// Whether anyone ever subscribed to the name; the entry stays once made.
    bool HasEvent(const std::string& eventName) const { return eventDictionary.contains(eventName); }

    bool dirty = false;
    void SetDirty() { dirty = true; }
    /// Writes the model's save file, or clears the flag, as the model does; the base has nothing to write.
    virtual void SaveDataImmediately();
    void SaveDataImmediatelyIfDirty() {
        if (dirty) SaveDataImmediately();
    }

    /// City 0 keeps the bare name; cities 1 to 3 put their number and "_" in front; -1 names nothing.
    static std::optional<std::string> GetSaveFileByCity(const std::string& saveFile, int cityIndex);

    // The save store by bare file name (the folder, or the web build's preferences, is implied).
    static std::string DataPath();
    /// Refuses empty content with an error line. False when nothing was written: the model should stay dirty.
    bool SaveFile(std::string_view fileName, std::string_view content);
    static bool SaveFileUnsafe(std::string_view fileName, std::string_view content);
    /// The content, or nothing when the file is missing, empty or cannot be decoded.
    static std::optional<std::string> ReadFile(std::string_view fileName);
    static bool FileExists(std::string_view fileName);
    static void DeleteFile(std::string_view fileName);
    /// For a model whose file cannot be read whole: keeps the text under damaged/ before a new one replaces it.
    static void KeepDamagedFile(std::string_view fileName, std::string_view content);
    /// Reads the saved `text` of `fileName` into `record`, reporting under `source`. False when it is not JSON,
    /// and `record` is then as it was.
    template <class T>
    static bool ReadSaved(const std::string& text, T& record, std::string_view source, std::string_view fileName) {
        const mw::RecordRead read = mw::FromJson(text, record, source);
        // A value that cannot be read keeps its default, and the next save writes that default over the player's
        // text; so the text is kept whenever any of it was left out, not only when none of it could be read.
        if (!read || read.problems > 0) KeepDamagedFile(fileName, text);
        return static_cast<bool>(read);
    }

    /// The record a city keeps in `saveFile`: a new one when the file is missing or cannot be read.
    template <class T>
    static T ReadCityRecord(const std::string& saveFile, int cityIndex) {
        const std::string file = GetSaveFileByCity(saveFile, cityIndex).value_or("");
        T record;
        const auto text = ReadFile(file);
        if (text && !ReadSaved(*text, record, saveFile, file)) record = T{};
        return record;
    }
    /// Writes `record` as the city's `saveFile` and clears the dirty flag; it stays set when nothing was written.
    template <class T>
    void SaveCityRecord(const std::string& saveFile, int cityIndex, const T& record) {
        if (SaveFile(GetSaveFileByCity(saveFile, cityIndex).value_or(""), mw::ToJson(record))) dirty = false;
    }

private:
    GameEvent* Find(const std::string& eventName);

    std::unordered_map<std::string, GameEvent> eventDictionary;
};

}  // namespace Vornhollow

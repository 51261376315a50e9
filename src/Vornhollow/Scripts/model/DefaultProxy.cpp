/*
 * Delivers named events to their listeners and passes file access on to GameSaveUtils. Listeners
 * are kept per event name in one dictionary: subscribing creates the entry, and triggering looks
 * it up and invokes it within the same call. City-specific file names are formed here too, so
 * models share one naming scheme.
 */
#include "Vornhollow/Scripts/model/DefaultProxy.h"

#include <stdexcept>

#include "Vornhollow/Scripts/utils/GameSaveUtils.h"
#include "engine/core/Log.h"

namespace Vornhollow {

const EventData& EventData::EMPTY() {
    static const EventData empty;
    return empty;
}

// Looks up without creating an entry, so triggering a name nobody has subscribed to does nothing.
// The pointer stays valid while other names are added, but not after RemoveAllEvents.
GameEvent* DefaultProxy::Find(const std::string& eventName) {
    const auto it = eventDictionary.find(eventName);
    return it == eventDictionary.end() ? nullptr : &it->second;
}

void DefaultProxy::StartListening(const std::string& eventName, EventListener listener) {
    eventDictionary[eventName].AddListener(std::move(listener));
}

// Removes the listener but keeps the entry, so HasEvent stays true for the name.
void DefaultProxy::StopListening(const std::string& eventName, const EventListener& listener) {
    if (auto* event = Find(eventName)) event->RemoveListener(listener);
}

void DefaultProxy::Listen(bool start, const std::string& eventName, EventListener listener) {
    if (start) return StartListening(eventName, std::move(listener));
    StopListening(eventName, listener);
}

void DefaultProxy::TriggerEvent(const std::string& eventName) {
    if (auto* event = Find(eventName)) event->Invoke(EventData::EMPTY());
}

void DefaultProxy::TriggerEvent(const std::string& eventName, const EventData& data) {
    if (auto* event = Find(eventName)) event->Invoke(data);
}

void DefaultProxy::TriggerEvent(const std::string& eventName, const std::string& data) {
    if (auto* event = Find(eventName)) event->Invoke(EventData(data));
}

void DefaultProxy::TriggerEvent(const std::string& eventName, int data) {
    if (auto* event = Find(eventName)) event->Invoke(EventData(data));
}

void DefaultProxy::RemoveAllEvents() { eventDictionary.clear(); }

// Throws so that a model without its own override cannot seem to have saved;
// SaveDataImmediatelyIfDirty reaches this once such a model is dirty.
void DefaultProxy::SaveDataImmediately() { throw std::logic_error("SaveDataImmediately is not implemented"); }

// Only -1 is refused; other nonzero numbers become a prefix, so city 2 with "CashBoosterProxy2"
// gives "2_CashBoosterProxy2".
std::optional<std::string> DefaultProxy::GetSaveFileByCity(const std::string& saveFile, int cityIndex) {
    if (cityIndex == 0) return saveFile;
    if (cityIndex == -1) {
        mw::Log::Error("DefaultProxy invalid cityIndex passed ");
        return std::nullopt;
    }
    return std::to_string(cityIndex) + "_" + saveFile;
}

std::string DefaultProxy::DataPath() { return GameSaveUtils::DataPath(); }

// The result must reach the caller, since models clear their dirty flag only on true.
bool DefaultProxy::SaveFile(std::string_view fileName, std::string_view content) {
    return GameSaveUtils::SaveFile(fileName, content);
}

bool DefaultProxy::SaveFileUnsafe(std::string_view fileName, std::string_view content) {
    return GameSaveUtils::SaveFileUnsafe(fileName, content);
}

std::optional<std::string> DefaultProxy::ReadFile(std::string_view fileName) {
    return GameSaveUtils::ReadFile(fileName);
}

bool DefaultProxy::FileExists(std::string_view fileName) { return GameSaveUtils::FileExists(fileName); }

void DefaultProxy::DeleteFile(std::string_view fileName) { GameSaveUtils::DeleteFile(fileName); }

void DefaultProxy::KeepDamagedFile(std::string_view fileName, std::string_view content) {
    GameSaveUtils::KeepDamaged(fileName, content);
}

}  // namespace Vornhollow

/*
 * Keeps named contents as encoded preference values and decodes them on reading. Both write
 * methods end in the same replace-and-save, and a value that fails to decode is copied aside
 * within the same store. ReadFile answers nullopt alike for an absent, an empty and an unreadable
 * value, so callers cannot tell these apart by its result.
 */
#include "Vornhollow/Scripts/utils/WebDataHandler.h"

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/Zlib.h"
#include "engine/services/FileStore.h"
#include "engine/services/Services.h"

namespace Vornhollow {

std::string WebDataHandler::Encode(std::string_view content) {
    // Compression comes first because its output is binary, and Base64 then makes it text that a
    // string preference can hold.
    return mw::Base64::Encode(mw::Zlib::Deflate(mw::AsBytes(content)));
}

// Undoes Encode in reverse order; nullopt means that one of the two stages failed.
std::optional<std::string> WebDataHandler::Decode(std::string_view stored) {
    const auto stream = mw::Base64::Decode(stored);
    if (!stream) return std::nullopt;
    const auto bytes = mw::Zlib::Inflate(*stream);
    if (!bytes) return std::nullopt;
    return mw::AsText(*bytes);
}

bool WebDataHandler::WriteToFile(std::string_view fileName, std::string_view content) {
    return WriteToFileUnsafe(fileName, content);
}

bool WebDataHandler::WriteToFileUnsafe(std::string_view fileName, std::string_view content) {
    // Empty content is refused before anything is touched, so a value stored earlier under this
    // name stays.
    if (fileName.empty() || content.empty()) return false;
    auto& preferences = *mw::Services::Get().preferences;
    preferences.SetString(fileName, Encode(content));
    // The result is that of the save; the value in the preferences has already been replaced by
    // then.
    return preferences.Save();
}

bool WebDataHandler::FileExists(std::string_view fileName) const {
    return mw::Services::Get().preferences->HasKey(fileName);
}

void WebDataHandler::DeleteFile(std::string_view fileName) {
    auto& preferences = *mw::Services::Get().preferences;
    preferences.DeleteKey(fileName);
    preferences.Save();
}

std::optional<std::string> WebDataHandler::ReadFile(std::string_view fileName) const {
    if (fileName.empty()) return std::nullopt;
    auto& preferences = *mw::Services::Get().preferences;
    const std::string stored = preferences.GetString(fileName);
    if (stored.empty()) return std::nullopt;
    auto content = Decode(stored);
    if (!content) {
        mw::Log::Warning("WebDataHandler cannot decode {}; kept under {}", fileName, kDamagedPrefix);
        // Copies the stored text as it is, since it cannot be decoded. The original key stays too,
        // so reading it again before it is overwritten repeats the warning and the copy.
        preferences.SetString(std::string(kDamagedPrefix) + std::string(fileName), stored);
        preferences.Save();
        return std::nullopt;
    }
    if (content->empty()) return std::nullopt;
    return content;
}

std::vector<std::string> WebDataHandler::ListFiles() const {
    std::vector<std::string> names;
    for (auto& key : mw::Services::Get().preferences->Keys()) {
        if (mw::FileStore::IsValidName(key)) names.push_back(std::move(key));
    }
    return names;
}

// Takes plain content, unlike the copy made in ReadFile, and so encodes it first. A damaged copy
// already kept for this name is replaced.
bool WebDataHandler::KeepDamaged(std::string_view fileName, std::string_view content) {
    auto& preferences = *mw::Services::Get().preferences;
    preferences.SetString(std::string(kDamagedPrefix) + std::string(fileName), Encode(content));
    return preferences.Save();
}

}  // namespace Vornhollow

/*
 * Keeps saves as files by passing calls on to the engine's file store, with tests for empty names
 * and contents on top. The mutex orders only WriteToFile calls among themselves; the other methods
 * take no lock.
 */
#include "Vornhollow/Scripts/utils/MobileDataHandler.h"

#include "engine/services/Services.h"

namespace Vornhollow {

bool MobileDataHandler::WriteToFile(std::string_view fileName, std::string_view content) {
    std::lock_guard lock(locker);
    // Runs with the lock held; std::mutex isn't recursive, so WriteToFileUnsafe must not take it
    // as well.
    return WriteToFileUnsafe(fileName, content);
}

bool MobileDataHandler::WriteToFileUnsafe(std::string_view fileName, std::string_view content) {
    if (fileName.empty() || content.empty()) return false;
    return mw::Services::Get().files->WriteText(fileName, content);
}

bool MobileDataHandler::FileExists(std::string_view fileName) const {
    return !fileName.empty() && mw::Services::Get().files->Exists(fileName);
}

void MobileDataHandler::DeleteFile(std::string_view fileName) { mw::Services::Get().files->Delete(fileName); }

std::optional<std::string> MobileDataHandler::ReadFile(std::string_view fileName) const {
    if (fileName.empty()) return std::nullopt;
    auto text = mw::Services::Get().files->ReadText(fileName);
    // An empty file reads as missing, which matches the refusal to write empty content.
    if (!text || text->empty()) return std::nullopt;
    return text;
}

std::vector<std::string> MobileDataHandler::ListFiles() const { return mw::Services::Get().files->List(); }

bool MobileDataHandler::KeepDamaged(std::string_view fileName, std::string_view content) {
    // Doesn't test the content itself; GameSaveUtils::KeepDamaged drops empty text before it
    // calls.
    return mw::Services::Get().files->WriteAside("damaged", fileName, mw::AsBytes(content));
}

}  // namespace Vornhollow

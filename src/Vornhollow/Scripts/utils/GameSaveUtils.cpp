/*
 * Sends reads, writes and deletes to one back end held in a static slot, and packs many saves into
 * one text for transfer. Packing runs MergeFiles, then deflate, then Base64; Unmerge goes the same
 * way backwards and splits the text into name and content lines. Since a line break is what parts
 * the two, a save text has to be a single line to come back whole. Restoring and checking share
 * Unmerge and differ only in whether it writes.
 */
#include "Vornhollow/Scripts/utils/GameSaveUtils.h"

#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/utils/MobileDataHandler.h"
#include "Vornhollow/Scripts/utils/WebDataHandler.h"
#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/Zlib.h"
#include "engine/services/FileStore.h"
#include "engine/services/Services.h"

namespace Vornhollow {
namespace {

constexpr std::string_view kProxy = "Proxy";

bool IsWebBuild() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return LogProxy::DEBUG_WEBGL;
#endif
}

// Lines end at "\n", "\r\n" or "\r".
std::vector<std::string_view> SplitLines(std::string_view text) {
    // Empty lines are kept, so names and contents stay in step. The views point into text, which
    // must outlive them.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // Skips the second half of "\r\n", which would otherwise add an empty line and shift each
        // later pair by one.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

// Returns the slot itself, so callers can fill or replace it. Setting it to null makes the next
// CurDataHandler call choose a default again; replacing the handler destroys the old one and ends
// references to it.
std::unique_ptr<IDataHandler>& GameSaveUtils::Slot() {
    static std::unique_ptr<IDataHandler> handler;
    return handler;
}

IDataHandler& GameSaveUtils::CurDataHandler() {
    auto& handler = Slot();
    if (!handler) {
        if (IsWebBuild())
            handler = std::make_unique<WebDataHandler>();
        else
            handler = std::make_unique<MobileDataHandler>();
    }
    return *handler;
}

void GameSaveUtils::SetDataHandler(std::unique_ptr<IDataHandler> handler) { Slot() = std::move(handler); }

std::string GameSaveUtils::DataPath() { return mw::Services::Get().files->DataPath(); }

std::optional<std::string> GameSaveUtils::ReadFile(std::string_view fileName) {
    return CurDataHandler().ReadFile(fileName);
}

bool GameSaveUtils::SaveFile(std::string_view fileName, std::string_view content) {
    if (content.empty()) {
        mw::Log::Error("DefaultProxy SaveFile Wont write empty content in file {}", fileName);
        return false;
    }
    if (CurDataHandler().WriteToFile(fileName, content)) return true;
    mw::Log::Error("GameSaveUtils could not write {}; the old file stays", fileName);
    return false;
}

bool GameSaveUtils::SaveFileUnsafe(std::string_view fileName, std::string_view content) {
    return CurDataHandler().WriteToFileUnsafe(fileName, content);
}

bool GameSaveUtils::FileExists(std::string_view fileName) { return CurDataHandler().FileExists(fileName); }

void GameSaveUtils::DeleteFile(std::string_view fileName) {
    if (FileExists(fileName)) CurDataHandler().DeleteFile(fileName);
}

std::vector<std::string> GameSaveUtils::ListFiles() { return CurDataHandler().ListFiles(); }

void GameSaveUtils::KeepDamaged(std::string_view fileName, std::string_view content) {
    if (content.empty()) return;
    const bool kept = CurDataHandler().KeepDamaged(fileName, content);
    mw::Log::Warning("GameSaveUtils {} cannot be read; {}", fileName,
                     kept ? "its text is kept under damaged/" : "its text could not be kept either");
}

bool GameSaveUtils::IsBundleName(std::string_view fileName) {
    return mw::FileStore::IsValidName(fileName) && fileName.find(kProxy) != std::string_view::npos;
}

std::string GameSaveUtils::MergeFiles(const std::vector<std::string>& fileNames) {
    std::string merged;
    for (const auto& name : fileNames) {
        const auto content = ReadFile(name);
        // Leaves out name and content together, so the text stays a strict alternation of the two.
        if (!content || content->empty()) continue;
        merged += name;
        merged += '\n';
        merged += *content;
        merged += '\n';
    }
    return merged;
}

std::string GameSaveUtils::MergeZipBase64(const std::vector<std::string>& fileNames) {
    return mw::Base64::Encode(mw::Zlib::Deflate(mw::AsBytes(MergeFiles(fileNames))));
}

int GameSaveUtils::Unmerge(std::string_view base64, bool write) {
    const auto stream = mw::Base64::Decode(base64);
    // A failed Base64 decode is passed on as nullopt, so the one test below covers both stages.
    const auto bytes = stream ? mw::Zlib::Inflate(*stream) : std::nullopt;
    if (!bytes) {
        mw::Log::Error("GameSaveUtils the transfer bundle cannot be decoded");
        return 0;
    }
    const std::string text = mw::AsText(*bytes);
    const auto lines = SplitLines(text);
    int pairs = 0;
    // Steps by pairs; a last name without a content line is ignored, so five lines give two pairs.
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const std::string_view name = lines[i];
        const std::string_view content = lines[i + 1];
        if (!IsBundleName(name)) {
            mw::Log::Warning("GameSaveUtils the transfer bundle names no save file: \"{}\"", name);
            continue;
        }
        if (content.empty()) {
            if (write) SaveFile(name, content);  // refused there with its error line
            continue;
        }
        // A check run counts the pair without trying a write, so its count can be higher than that
        // of a real run in which a write fails. Pairs already written stay when a later one fails.
        if (write && !SaveFile(name, content)) continue;
        ++pairs;
    }
    return pairs;
}

bool GameSaveUtils::UnmergeBase64(std::string_view base64) { return Unmerge(base64, true) >= 2; }

bool GameSaveUtils::CheckBase64(std::string_view base64) { return Unmerge(base64, false) >= 2; }

}  // namespace Vornhollow

/*
 * Turns relative resource paths into files on disk below one process-wide root folder. Reads go
 * through FullPath, whose empty result means that the path was refused; the callers turn that into
 * false, nullopt or an empty list. ReadBytes builds on ReadText, and List names files relative to
 * the root, the form the readers take.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mw {
namespace {

std::string& rootFolder() {
    static std::string folder = "content";
    return folder;
}

// Compares whole path parts, so "a..b/c" passes, while "a/../b" is refused even though it would
// end inside the folder.
bool Safe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    const std::filesystem::path p{std::string(path)};
    return std::ranges::none_of(p, [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

void Resources::SetRoot(std::string folder) { rootFolder() = std::move(folder); }
const std::string& Resources::root() { return rootFolder(); }

std::string Resources::FullPath(std::string_view path) {
    if (!Safe(path)) return {};
    return rootFolder() + "/" + std::string(path);
}

bool Resources::Exists(std::string_view path) {
    const std::string full = FullPath(path);
    std::error_code error;
    return !full.empty() && std::filesystem::is_regular_file(full, error);
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    const std::string full = FullPath(path);
    if (full.empty()) return std::nullopt;
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file marks only `text` as failed, not `in`, so it comes back as an empty string
    // rather than nullopt.
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

std::optional<std::vector<std::uint8_t>> Resources::ReadBytes(std::string_view path) {
    auto text = ReadText(path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> found;
    // FullPath refuses an empty path, so an empty folder is taken here to mean the root itself.
    const std::string full = folder.empty() ? rootFolder() : FullPath(folder);
    std::error_code error;
    if (full.empty() || !std::filesystem::is_directory(full, error)) return found;
    for (auto it = std::filesystem::recursive_directory_iterator(
             full, std::filesystem::directory_options::follow_directory_symlink, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        const auto relative = it->path().lexically_relative(rootFolder()).generic_string();
        if (extension.empty() || relative.ends_with(extension)) found.push_back(relative);
    }
    // Directory iteration has no fixed order; callers rely on this one.
    std::ranges::sort(found);
    return found;
}

}  // namespace mw

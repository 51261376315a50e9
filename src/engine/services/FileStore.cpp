/*
 * Builds text reading on the store's own ReadBytes and holds the rule for file names.
 */
#include "engine/services/FileStore.h"

namespace mw {

std::optional<std::string> FileStore::ReadText(std::string_view name) const {
    const auto bytes = ReadBytes(name);
    if (!bytes) return std::nullopt;
    return AsText(*bytes);
}

bool FileStore::IsValidName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length keeps the zero character in the set; without it the view would end
    // before it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace mw

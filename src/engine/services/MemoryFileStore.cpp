/*
 * Keeps files in memory under the same name rules as other stores, with a switch that makes writes
 * fail and a count of those that succeeded. Files set aside live in a map of their own, so
 * reading, listing and deleting do not touch them.
 */
#include "engine/services/MemoryFileStore.h"

#include "engine/core/Log.h"

namespace mw {

std::optional<Bytes> MemoryFileStore::ReadBytes(std::string_view name) const {
    const auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

bool MemoryFileStore::WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    if (!IsValidName(name)) {
        Log::Warning("MemoryFileStore refuses the file name \"{}\"", name);
        return false;
    }
    // Tested after the name, so a bad name is still logged while writes are failing. A failed
    // write leaves the old content and the count alone.
    if (failingWrites_) return false;
    ++writes_;
    files_.insert_or_assign(std::string(name), Bytes(bytes.begin(), bytes.end()));
    return true;
}

bool MemoryFileStore::Exists(std::string_view name) const { return files_.find(name) != files_.end(); }

bool MemoryFileStore::Delete(std::string_view name) {
    if (const auto it = files_.find(name); it != files_.end()) files_.erase(it);
    // A missing file is a success too, as the result tells only that none remains.
    return true;
}

std::vector<std::string> MemoryFileStore::List() const {
    std::vector<std::string> names;
    names.reserve(files_.size());
    for (const auto& [name, bytes] : files_) names.push_back(name);
    return names;
}

bool MemoryFileStore::WriteAside(std::string_view folder, std::string_view name, std::span<const std::uint8_t> bytes) {
    if (!IsValidName(folder) || !IsValidName(name) || failingWrites_) return false;
    // Neither part can hold a slash, so two different pairs never share a key. These writes are
    // not counted.
    aside_.insert_or_assign(std::string(folder) + "/" + std::string(name), Bytes(bytes.begin(), bytes.end()));
    return true;
}

std::optional<std::string> MemoryFileStore::Aside(std::string_view folder, std::string_view name) const {
    // Builds the same key as WriteAside; the two must stay alike.
    const auto it = aside_.find(std::string(folder) + "/" + std::string(name));
    if (it == aside_.end()) return std::nullopt;
    return AsText(it->second);
}

}  // namespace mw

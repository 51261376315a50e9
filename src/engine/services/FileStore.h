#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bytes.h"

// The app's private data folder: whole files by bare name (saves, cached music). A write replaces the file as a
// whole or not at all, so a crash or a full disk never leaves a half-written save. A name that is empty or holds a
// path ("/", "\\", "..") is refused, since names can come from outside (a transferred game).
namespace mw {

class FileStore {
public:
    virtual ~FileStore() = default;

    /// Where the files are, for logs and for the game's own notion of its data path.
    virtual std::string DataPath() const = 0;
    virtual std::optional<Bytes> ReadBytes(std::string_view name) const = 0;
    /// False when the file could not be written; the file is then as it was.
    virtual bool WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) = 0;
    virtual bool Exists(std::string_view name) const = 0;
    /// True when no such file remains.
    virtual bool Delete(std::string_view name) = 0;
    /// The names of the files, sorted.
    virtual std::vector<std::string> List() const = 0;
    /// Keeps a file in the subfolder `folder`, out of the way of `List` and the other operations: a copy kept for
    /// the player's sake, such as a save that could not be read. False when it could not be written.
    virtual bool WriteAside(std::string_view folder, std::string_view name, std::span<const std::uint8_t> bytes) = 0;

    std::optional<std::string> ReadText(std::string_view name) const;
    bool WriteText(std::string_view name, std::string_view text) { return WriteBytes(name, AsBytes(text)); }

    static bool IsValidName(std::string_view name);
};

}  // namespace mw

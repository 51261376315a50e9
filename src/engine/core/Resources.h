#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's built-in resources: the content folder that the build makes beside the program (on the web, the files
// packed with the page). Paths are relative to it and use '/'; a path that climbs out of the folder is refused.
namespace mw {

class Resources {
public:
    static void SetRoot(std::string folder);
    static const std::string& root();

    static bool Exists(std::string_view path);
    /// The whole file, or nothing when it is missing, unreadable or outside the folder.
    static std::optional<std::string> ReadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view path);
    /// Files below a folder, sorted by path, relative to the content root.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = {});
    /// The path on disk, for libraries that open files themselves; empty when refused.
    static std::string FullPath(std::string_view path);
};

}  // namespace mw

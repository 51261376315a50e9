/*
 * Builds the default paths from values the caller passes in, and finds the program's own folder
 * through Linux's /proc.
 */
#include "host/shared/HostFolders.h"

#include <filesystem>

namespace mw {
namespace {

// A relative value does not count, by the XDG base directory rules.
bool Usable(const char* value) { return value != nullptr && value[0] == '/'; }

// With no usable `xdgHome` and a `home` of /home/ann, the data folder becomes
// /home/ann/.local/share/marrowick. An empty result means neither value was an absolute path, and
// callers must check for it.
std::string Below(const char* xdgHome, const char* home, const char* homeFallback, const char* rest) {
    if (Usable(xdgHome)) return (std::filesystem::path(xdgHome) / rest).string();
    if (Usable(home)) return (std::filesystem::path(home) / homeFallback / rest).string();
    return {};
}

}  // namespace

std::string HostFolders::DefaultDataFolder(const char* xdgDataHome, const char* home) {
    return Below(xdgDataHome, home, ".local/share", "marrowick");
}

std::string HostFolders::DefaultConfigFile(const char* xdgConfigHome, const char* home) {
    return Below(xdgConfigHome, home, ".config", "marrowick/config.json");
}

std::string HostFolders::ProgramFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the current folder stands in, or an empty path if that fails
    // too.
    if (error) return std::filesystem::current_path(error).string();
    return program.parent_path().string();
}

}  // namespace mw

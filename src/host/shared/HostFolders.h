#pragma once

#include <string>

// Where the desktop programs keep and find things, by the freedesktop conventions: saves in the data home, settings
// in the config home, the game's content beside the program.
namespace mw {

struct HostFolders {
    /// $XDG_DATA_HOME/marrowick, else ~/.local/share/marrowick; empty when neither variable is set. Takes the
    /// variables' values (null when unset) so that tests need not change the environment.
    static std::string DefaultDataFolder(const char* xdgDataHome, const char* home);
    /// $XDG_CONFIG_HOME/marrowick/config.json, else ~/.config/marrowick/config.json; empty when neither is set.
    static std::string DefaultConfigFile(const char* xdgConfigHome, const char* home);
    /// The folder that holds the running program.
    static std::string ProgramFolder();
};

}  // namespace mw

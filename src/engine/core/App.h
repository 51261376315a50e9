#pragma once

#include <functional>
#include <string>

// Facts about this run of the program that the host decides before the first frame and the game may read at any
// time: the version, whether it runs inside the authoring editor, where saves go, which settings file and language
// the player asked for.
namespace mw {

class App {
public:
    struct Facts {
        std::string version;
        /// Set by the script host's --editor: the game then behaves as inside the authoring editor.
        bool editor = false;
        /// The player's own folder for saves; it exists and is writable. Empty on hosts without one.
        std::string dataFolder;
        /// The settings file to read; it may be missing, which means the defaults.
        std::string configFile;
        /// The language the player asked for; empty means the device's own.
        std::string language;
    };

    static const std::string& version() { return facts().version; }
    static bool editor() { return facts().editor; }
    static const std::string& dataFolder() { return facts().dataFolder; }
    static const std::string& configFile() { return facts().configFile; }
    static const std::string& language() { return facts().language; }

    /// Called by the host at start-up, and by tests.
    static void Set(Facts facts) { state() = std::move(facts); }

    /// Leaves the game at the player's word, in the host's way: where there is a background to go to, as the system's
    /// home gesture would (the host then pauses); a desktop window quits, with the save. Nothing where neither exists.
    static void SendToBackground() {
        if (backgroundHandler()) backgroundHandler()();
    }
    static void SetSendToBackground(std::function<void()> handler) { backgroundHandler() = std::move(handler); }
    static const Facts& facts() { return state(); }

private:
    static std::function<void()>& backgroundHandler() {
        static std::function<void()> handler;
        return handler;
    }
    static Facts& state() {
        static Facts instance;
        return instance;
    }
};

}  // namespace mw

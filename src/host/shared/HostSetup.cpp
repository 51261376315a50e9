/*
 * Brings the program from parsed options to a state where the game can start, and fails by
 * throwing an error with a message to show. Apply runs the steps in an order they depend on: the
 * configuration is loaded before the bundle id is read from it, the lock is taken before the
 * services get the data folder, and the services exist before the language is chosen. StartGame
 * and StopGame then bracket the frame loop. Most of the state set here is global to the process,
 * while the lock is handed to the caller.
 */
#include "host/shared/HostSetup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Startup.h"
#include "engine/core/App.h"
#include "engine/core/Configuration.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Translations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Services.h"
#include "host/common/DesktopServices.h"
#include "host/shared/HostFolders.h"
#include "host/shared/HostOptions.h"
#include "host/shared/QuitSignal.h"

namespace mw {
namespace {

constexpr const char* kDefaultBundleId = "app.marrowick";

// A given folder is made absolute, so a later change of the current folder cannot move the saves.
std::string DataFolder(const HostOptions& options) {
    if (!options.dataDir.empty()) return std::filesystem::absolute(options.dataDir).lexically_normal().string();
    auto folder = HostFolders::DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder.empty()) throw std::runtime_error("no data folder: set HOME or XDG_DATA_HOME, or give --data-dir");
    return folder;
}

// May be empty when neither variable helps; unlike a missing data folder this is no error, since
// LoadConfiguration then takes the defaults.
std::string ConfigFile(const HostOptions& options) {
    if (!options.configFile.empty()) return std::filesystem::absolute(options.configFile).string();
    return HostFolders::DefaultConfigFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::string ContentFolder() {
    const auto folder = std::filesystem::path(HostFolders::ProgramFolder()) / "content";
    // With an error code the check throws nothing, so an unreadable folder ends in the same
    // message as a missing one.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw std::runtime_error("the content folder " + folder.string() + " is missing; build the target 'content'");
    return folder.string();
}

// Runs `load` with error lines kept back, and gives the first, so that start-up can fail with a single line.
template <class Load>
std::string FirstError(const Load& load) {
    // Indexed by the number of the LogLevel, so the order must match that enum.
    static constexpr const char* kPrefixes[] = {"debug", "info", "warning", "error"};
    std::string error;
    Log::SetSink([&error](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && error.empty()) error = line;
        if (level != LogLevel::Error) fmt::print(stderr, "{}: {}\n", kPrefixes[static_cast<int>(level)], line);
    });
    const bool loaded = load();
    // The sink refers to the local `error`, so it has to be taken out before this function
    // returns.
    Log::SetSink({});
    // An empty result means success to the callers, so a failure that logged no error line needs a
    // text of its own.
    if (!loaded && error.empty()) error = "cannot be read";
    return loaded ? std::string{} : error;
}

// The player's own settings file when there is one, else the defaults that come with the game.
void LoadConfiguration(const std::string& file) {
    std::error_code missing;
    // An empty path does not exist either, so it leads to the defaults as well.
    if (!std::filesystem::exists(file, missing)) {
        const auto error = FirstError([] { return Configuration::Get().LoadFile(); });
        if (!error.empty()) throw std::runtime_error("the game's own configuration: " + error);
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // Inserting an empty stream buffer sets the failbit, so an empty file is reported here as
    // unreadable.
    if (!in || !(text << in.rdbuf())) throw std::runtime_error("cannot read the configuration " + file);
    const auto error = FirstError([&] { return Configuration::Get().Load(text.str(), file); });
    if (!error.empty()) throw std::runtime_error("the configuration is malformed: " + error);
}

void ChooseLanguage(const std::string& language) {
    auto& texts = Translations::Get();
    texts.LoadFolder();
    // Checked before anything is started, so a mistyped --language stops the program with the list
    // of known codes, such as "en, de".
    if (!language.empty() && !texts.Knows(language)) {
        std::string known;
        for (const auto& [code, name] : texts.Languages()) known += (known.empty() ? "" : ", ") + code;
        throw std::runtime_error("there are no texts in the language '" + language + "' (there are: " + known + ")");
    }
    auto& services = Services::Get();
    // Start goes first and SetLanguage second, so that a language from the command line has the
    // last word. Both services are dereferenced, so DesktopServices::Install must have run.
    texts.Start(*services.preferences, services.device->SystemLanguageCode());
    if (!language.empty()) texts.SetLanguage(language);
}

}  // namespace

DataLock HostSetup::Apply(const HostOptions& options, std::uint32_t defaultSeed) {
    Log::SetLevel(options.verbose ? LogLevel::Debug : LogLevel::Warning);
    Resources::SetRoot(ContentFolder());
    const std::string configFile = ConfigFile(options);
    LoadConfiguration(configFile);

    const std::string dataFolder = DataFolder(options);
    // If a later step throws, this local is destroyed and the folder is free again.
    auto lock = DataLock::Acquire(dataFolder);
    App::Set({.version = MARROWICK_VERSION,
              .editor = options.editor,
              .dataFolder = dataFolder,
              .configFile = configFile,
              .language = options.language});
    // Reads the version back from App, so App::Set has to come first.
    DesktopServices::Install(dataFolder, App::version(), Configuration::Get().GetString("bundleId", kDefaultBundleId));
    ChooseLanguage(options.language);
    Random::Shared().Seed(options.seed.value_or(defaultSeed));
    Log::Info("Marrowick {}: data in {}, content in {}, texts in {}", App::version(), dataFolder, Resources::root(),
              Translations::Get().Code());
    // Comes last: a signal during the steps above still has its default effect and ends the
    // process, as no loop is there yet to ask Received.
    QuitSignal::Install();
    return lock;
}

void HostSetup::StartGame(bool drawing) {
    // Without drawing the interface still lays out and takes presses, so scripts can play it.
    Startup::UseSceneFiles();
    if (drawing) Startup::StartDrawing();
    SceneManager::LoadAdditive("PreloaderScene");
}

// StopDrawing is called whatever StartGame was told, so it has to cope with drawing that never
// began.
void HostSetup::StopGame() {
    Engine::Reset();
    Startup::StopDrawing();
}

}  // namespace mw

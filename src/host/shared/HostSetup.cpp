#include "host/shared/HostSetup.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "host/shared/HostFolders.h"
#include "host/shared/HostOptions.h"
#include "host/shared/QuitSignal.h"

namespace mw {
namespace {

std::string DataFolder(const HostOptions& options) {
    if (!options.dataDir.empty()) return std::filesystem::absolute(options.dataDir).lexically_normal().string();
    auto folder = HostFolders::DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder.empty()) throw std::runtime_error("no data folder: set HOME or XDG_DATA_HOME, or give --data-dir");
    return folder;
}

std::string ConfigFile(const HostOptions& options) {
    if (!options.configFile.empty()) return std::filesystem::absolute(options.configFile).string();
    return HostFolders::DefaultConfigFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::string ContentFolder() {
    const auto folder = std::filesystem::path(HostFolders::ProgramFolder()) / "content";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw std::runtime_error("the content folder " + folder.string() + " is missing; build the target 'content'");
    return folder.string();
}

}  // namespace

DataLock HostSetup::Apply(const HostOptions& options) {
    Log::SetLevel(options.verbose ? LogLevel::Debug : LogLevel::Warning);
    Resources::SetRoot(ContentFolder());
    const std::string dataFolder = DataFolder(options);
    auto lock = DataLock::Acquire(dataFolder);

    App::Set({.version = MARROWICK_VERSION,
              .editor = options.editor,
              .dataFolder = dataFolder,
              .configFile = ConfigFile(options),
              .language = options.language});
    Log::Info("Marrowick {}: data in {}, content in {}", App::version(), dataFolder, Resources::root());
    // TODO(Config): read the settings file App::configFile(), failing start-up with its one line when malformed
    // TODO(Random): Random::Shared().Seed(options.seed or the clock)
    QuitSignal::Install();
    return lock;
}

void HostSetup::LoadFirstScene() { SceneManager::LoadAdditive("PreloaderScene"); }

}  // namespace mw

// The browser's entry: reads the page's settings from the arguments, makes the same start as the desktop
// programs (log, content, configuration, app facts, services, texts, random seed) and starts the host.

#include <exception>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include <emscripten/console.h>

#include "engine/core/App.h"
#include "engine/core/Configuration.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Translations.h"
#include "engine/services/Services.h"
#include "host/web/WebHost.h"
#include "host/web/WebPage.h"
#include "host/web/WebServices.h"

namespace {

using Settings = std::map<std::string, std::string, std::less<>>;

constexpr const char* kDefaultBundleId = "app.marrowick";

// The page passes its settings as "key=value" arguments.
Settings ReadSettings(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto equals = argument.find('=');
        if (equals == std::string_view::npos) continue;
        settings.emplace(argument.substr(0, equals), argument.substr(equals + 1));
    }
    return settings;
}

std::string SettingOf(const Settings& settings, std::string_view key) {
    const auto it = settings.find(key);
    return it == settings.end() ? std::string() : it->second;
}

mw::LogLevel ReadLevel(std::string_view name) {
    static constexpr std::pair<std::string_view, mw::LogLevel> kLevels[] = {{"debug", mw::LogLevel::Debug},
                                                                            {"info", mw::LogLevel::Info},
                                                                            {"warning", mw::LogLevel::Warning},
                                                                            {"error", mw::LogLevel::Error}};
    for (const auto& [text, level] : kLevels) {
        if (text == name) return level;
    }
    return mw::LogLevel::Info;
}

void ToConsole(mw::LogLevel level, std::string_view line) {
    const std::string text(line);
    if (level == mw::LogLevel::Error) return emscripten_console_error(text.c_str());
    if (level == mw::LogLevel::Warning) return emscripten_console_warn(text.c_str());
    emscripten_console_log(text.c_str());
}

// The texts in the language the page asks for, else in the player's or the browser's. An unknown language is
// the page's mistake, not the player's, so the game still starts.
void ChooseLanguage(const std::string& language) {
    auto& texts = mw::Translations::Get();
    texts.LoadFolder();
    auto& services = mw::Services::Get();
    texts.Start(*services.preferences, services.device->SystemLanguageCode());
    if (!language.empty() && !texts.SetLanguage(language)) {
        mw::Log::Warning("There are no texts in the language '{}'; showing '{}'", language, texts.Code());
    }
}

void SetUp(const Settings& settings) {
    // The page's data file puts the content here.
    mw::Resources::SetRoot("/content");
    if (!mw::Configuration::Get().LoadFile()) throw std::runtime_error("the game's configuration cannot be read");
    mw::App::Set({.version = MARROWICK_VERSION, .language = SettingOf(settings, "language")});
    mw::WebServices::Install(mw::App::version(), mw::Configuration::Get().GetString("bundleId", kDefaultBundleId));
    ChooseLanguage(mw::App::language());
    mw::Random::Shared().Seed(std::random_device{}());

    // The hosting page tells whether the player is in a private session.
    if (const auto incognito = SettingOf(settings, "incognito"); !incognito.empty()) {
        auto& preferences = *mw::Services::Get().preferences;
        preferences.SetInt("incognito", incognito == "1" ? 1 : 0);
        preferences.Save();
    }
    mw::Log::Info("Marrowick {}: texts in {}", mw::App::version(), mw::Translations::Get().Code());
}

}  // namespace

int main(int argc, char** argv) {
    const auto settings = ReadSettings(argc, argv);
    mw::Log::SetLevel(ReadLevel(SettingOf(settings, "log")));
    mw::Log::SetSink(&ToConsole);
    for (const auto& [key, value] : settings) mw::Log::Debug("Page setting {} = {}", key, value);

    try {
        SetUp(settings);
    } catch (const std::exception& error) {
        mw::Log::Error("The game cannot start: {}", error.what());
        mw::WebPage::ShowProblem("The game cannot start: " + std::string(error.what()) + ". Please reload the page.");
        return 1;
    }

    // Lives as long as the page: the browser calls its frames after main has returned.
    static mw::WebHost host;
    if (!host.Start(SettingOf(settings, "selfcheck") == "1")) return 1;
    host.Run();
    return 0;
}

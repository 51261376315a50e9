// The browser's entry: reads the page's settings from the arguments, sets up the log and starts the host.

#include <map>
#include <string>
#include <string_view>

#include <emscripten/console.h>

#include "engine/core/Configuration.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/services/Services.h"
#include "host/web/WebHost.h"
#include "host/web/WebServices.h"

namespace {

// The page passes its settings as "key=value" arguments.
std::map<std::string, std::string, std::less<>> ReadSettings(int argc, char** argv) {
    std::map<std::string, std::string, std::less<>> settings;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto equals = argument.find('=');
        if (equals == std::string_view::npos) continue;
        settings.emplace(argument.substr(0, equals), argument.substr(equals + 1));
    }
    return settings;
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

}  // namespace

int main(int argc, char** argv) {
    const auto settings = ReadSettings(argc, argv);
    const auto level = settings.find("log");
    mw::Log::SetLevel(ReadLevel(level == settings.end() ? "info" : level->second));
    mw::Log::SetSink(&ToConsole);
    for (const auto& [key, value] : settings) mw::Log::Debug("Page setting {} = {}", key, value);

    // The page's data file puts the content here.
    mw::Resources::SetRoot("/content");
    mw::Configuration::Get().LoadFile();
    mw::WebServices::Install();
    // The hosting page tells whether the player is in a private session.
    if (const auto incognito = settings.find("incognito"); incognito != settings.end()) {
        auto& preferences = *mw::Services::Get().preferences;
        preferences.SetInt("incognito", incognito->second == "1" ? 1 : 0);
        preferences.Save();
    }

    // Lives as long as the page: the browser calls its frames after main has returned.
    static mw::WebHost host;
    if (!host.Start()) return 1;
    host.Run();
    return 0;
}

#include "host/web/WebDevice.h"

#include <cstdlib>
#include <ctime>
#include <memory>

#include <emscripten.h>

namespace mw {
namespace {

EM_JS_DEPS(web_device, "$stringToNewUTF8");

// clang-format off: these bodies are JavaScript
// The two-letter code of the browser's first language, "en" when it names none.
EM_JS(char*, BrowserLanguageCode, (), {
    const tag = (navigator.language || "en").toLowerCase();
    const code = /
                         ^[a - z] {
                           2
                         } /.test(tag)
                     ? tag.slice(0, 2)
                     : "en";
    return stringToNewUTF8(code);
});

// The English name of the browser's first language ("German"), "Unknown" when the browser cannot name it.
EM_JS(char*, BrowserLanguageName, (), {
    let name = "Unknown";
    try {
        const code = (navigator.language || "en").slice(0, 2);
        name = new Intl
                   .DisplayNames(["en"],
                                 {
                                     type:
                                         "language"
                                 })
                   .of(code) ||
               name;
    } catch (error) {
        name = "Unknown";
    }
    return stringToNewUTF8(name);
});

EM_JS(char*, BrowserUserAgent, (), { return stringToNewUTF8(navigator.userAgent || "Browser"); });

EM_JS(int, BrowserOnline, (), { return navigator.onLine ? 1 : 0; });
// clang-format on

std::string Take(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string();
}

}  // namespace

std::string WebDevice::SystemLanguage() const { return Take(BrowserLanguageName()); }
std::string WebDevice::SystemLanguageCode() const { return Take(BrowserLanguageCode()); }
std::string WebDevice::DeviceModel() const { return Take(BrowserUserAgent()); }

// A browser tells only whether it is online, not over which kind of link.
Reachability WebDevice::Reach() const { return BrowserOnline() ? Reachability::LocalNetwork : Reachability::None; }

int WebDevice::TimeZoneOffsetSeconds() const {
    tzset();
    // `timezone` is the standard time's offset west of UTC, without summer time.
    return static_cast<int>(-timezone);
}

}  // namespace mw

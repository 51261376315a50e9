#include "host/web/WebUrlOpener.h"

#include <string>

#include <emscripten.h>

#include "engine/core/Log.h"

namespace mw {
namespace {

// clang-format off: the body is JavaScript
// A blocked pop-up gives no window; "noopener" keeps the opened page from reaching back into the game's.
EM_JS(int, OpenInNewTab, (const char* url), {
    const opened = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
    return opened == null ? 0 : 1;
});
// clang-format on

}  // namespace

bool WebUrlOpener::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Warning("Refused to open the address {}", url);
        return false;
    }
    OpenInNewTab(std::string(url).c_str());
    // With "noopener" the browser hands back no window even when it opened one.
    return true;
}

}  // namespace mw

#include "host/web/WebPage.h"

#include <string>

#include <emscripten.h>

namespace mw {
namespace {

// clang-format off: the body is JavaScript
EM_JS(void, PageShowProblem, (const char* text), {
    if (Module.showProblem) Module.showProblem(UTF8ToString(text));
});
// clang-format on

}  // namespace

void WebPage::ShowProblem(std::string_view text) { PageShowProblem(std::string(text).c_str()); }

}  // namespace mw

/*
 * Wraps the JSON library's parsing and writing, turning parse exceptions into a result and a
 * reason.
 */
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

namespace mw {

bool ParseJson(std::string_view text, Json& out, std::string& error) {
    try {
        // When parsing throws, the assignment never happens and `out` keeps its old value.
        out = Json::parse(text);
        error.clear();
        return true;
    } catch (const Json::exception& e) {
        error = e.what();
        return false;
    }
}

std::string JsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace mw

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// A general JSON value for the code that works on JSON whose shape no record describes (the offers service, remote
// settings). Objects keep the order of their keys. Include <nlohmann/json.hpp> in the .cpp that works on the value.
namespace mw {

using Json = nlohmann::ordered_json;

/// Parses `text`; on malformed text gives false and puts a one-line reason into `error`.
bool ParseJson(std::string_view text, Json& out, std::string& error);

/// Compact text of `value`; broken UTF-8 in its strings comes out as U+FFFD rather than failing.
std::string JsonText(const Json& value);

}  // namespace mw

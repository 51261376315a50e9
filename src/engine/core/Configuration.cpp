/*
 * Keeps the settings as one JSON object and reads typed values out of it. LoadFile fetches the
 * text and hands it to Load, which parses into a separate value and takes it over only once it
 * proves to be an object. A failed load leaves an empty object instead, so `settings_` is never
 * null and lookups need no check for it. The typed getters share one path: a missing key gives the
 * fallback silently, a wrong type gives it through WrongType.
 */
#include "engine/core/Configuration.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace mw {
namespace {

// Returns the fallback after logging, so that a getter can report and finish in one statement.
template <class T>
T WrongType(std::string_view source, const JsonNode& node, std::string_view expected, T fallback) {
    Log::Warning("{}: {} holds {} where {} belongs", source, node.Path(), node.KindName(), expected);
    return fallback;
}

}  // namespace

Configuration::Configuration() : settings_(std::make_unique<Json>(Json::object())) {}
Configuration::~Configuration() = default;

// Created at the first call, and empty until a load succeeds.
Configuration& Configuration::Get() {
    static Configuration instance;
    return instance;
}

bool Configuration::Load(std::string_view text, std::string_view source) {
    source_ = source;
    auto settings = std::make_unique<Json>();
    std::string error;
    if (!ParseJson(text, *settings, error)) {
        *settings_ = Json::object();
        Log::Error("{}: not valid JSON: {}", source, error);
        return false;
    }
    // Valid JSON such as `[1, 2]` is refused too, because the getters look values up by key.
    if (!settings->is_object()) {
        *settings_ = Json::object();
        Log::Error("{}: the settings must be one JSON object", source);
        return false;
    }
    settings_ = std::move(settings);
    return true;
}

bool Configuration::LoadFile(std::string_view path) {
    const auto text = Resources::ReadText(path);
    if (!text) {
        *settings_ = Json::object();
        Log::Error("{}: the configuration file is missing", path);
        return false;
    }
    return Load(*text, path);
}

bool Configuration::Has(std::string_view key) const { return settings_->contains(key); }

std::string Configuration::GetString(std::string_view key, std::string_view fallback) const {
    if (!Has(key)) return std::string(fallback);
    // Has ran first, so `find` cannot give the end iterator here. The key doubles as the path
    // named in the warning.
    const JsonNode node(&settings_->find(key).value(), std::string(key));
    if (auto value = node.String()) return std::move(*value);
    return WrongType(source_, node, "a text", std::string(fallback));
}

int Configuration::GetInt(std::string_view key, int fallback) const {
    if (!Has(key)) return fallback;
    const JsonNode node(&settings_->find(key).value(), std::string(key));
    const auto value = node.Integer();
    // The node reads 64 bits, so the range of int is checked before the cast: 3000000000 gives the
    // fallback and a warning, not a cut-off number.
    if (value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max())
        return static_cast<int>(*value);
    return WrongType(source_, node, "a whole number", fallback);
}

float Configuration::GetFloat(std::string_view key, float fallback) const {
    if (!Has(key)) return fallback;
    const JsonNode node(&settings_->find(key).value(), std::string(key));
    if (const auto value = node.Float()) return *value;
    return WrongType(source_, node, "a number", fallback);
}

bool Configuration::GetBool(std::string_view key, bool fallback) const {
    if (!Has(key)) return fallback;
    const JsonNode node(&settings_->find(key).value(), std::string(key));
    if (const auto value = node.Bool()) return *value;
    return WrongType(source_, node, "true or false", fallback);
}

const Json& Configuration::RemoteSettings() const {
    static const Json empty = Json::object();
    const auto it = settings_->find("remoteSettings");
    // Another type counts as absent here, without a warning.
    if (it == settings_->end() || !it->is_object()) return empty;
    // The reference points into `settings_`, so the next load makes it invalid.
    return *it;
}

}  // namespace mw

/*
 * Serves settings given at construction as if they had been fetched. Fetch hands Complete to a
 * later frame; Complete copies the pending settings to the served ones and then tells the
 * listeners. Until then the getters return their fallbacks, and afterwards a value of the wrong
 * kind does so too, with a warning, except that GetString turns other kinds into text.
 */
#include "engine/services/LocalRemoteConfig.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"

namespace mw {
namespace {

template <class T>
T Report(std::string_view key, const JsonNode& node, std::string_view expected, T fallback) {
    Log::Warning("remote setting \"{}\" holds {} where {} belongs; the built-in value stays", key, node.KindName(),
                 expected);
    return fallback;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(const Json& settings, Later later)
    : pending_(std::make_unique<Json>(settings.is_object() ? settings : Json::object())), later_(std::move(later)) {
    // Null counts as no settings and passes silently; an array or a number is worth a warning.
    if (!settings.is_object() && !settings.is_null()) Log::Warning("remote settings are not an object; none serve");
    if (!later_) later_ = [](std::function<void()> action) { Engine::Post(std::move(action)); };
}

// The flag is shared with the posted actions and outlives this object, so they can still read it
// afterwards.
LocalRemoteConfig::~LocalRemoteConfig() { *alive_ = false; }

void LocalRemoteConfig::Fetch() {
    // The completion may come after this service was replaced; then it does nothing.
    later_([this, alive = alive_] {
        if (*alive) Complete();
    });
}

void LocalRemoteConfig::Complete() {
    // Replaced before the listeners run, so that they already read the new values. It is a copy,
    // which leaves the pending settings for another fetch.
    served_ = std::make_unique<Json>(*pending_);
    const auto listeners = listeners_;  // a listener may subscribe another
    for (const auto& listener : listeners) listener(ConfigOrigin::Remote);
}

bool LocalRemoteConfig::HasKey(std::string_view key) const { return served_ && served_->contains(key); }

bool LocalRemoteConfig::GetBool(std::string_view key, bool fallback) const {
    if (!HasKey(key)) return fallback;
    // The node points into the served settings; HasKey has made sure that the key is found.
    const JsonNode node(&served_->find(key).value(), std::string(key));
    if (const auto value = node.Bool()) return *value;
    return Report(key, node, "true or false", fallback);
}

int LocalRemoteConfig::GetInt(std::string_view key, int fallback) const {
    if (!HasKey(key)) return fallback;
    const JsonNode node(&served_->find(key).value(), std::string(key));
    const auto value = node.Integer();
    // A whole number outside the range of int is refused rather than cut: 3000000000 is above
    // 2147483647 and gives the fallback.
    if (value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max())
        return static_cast<int>(*value);
    return Report(key, node, "a whole number", fallback);
}

float LocalRemoteConfig::GetFloat(std::string_view key, float fallback) const {
    if (!HasKey(key)) return fallback;
    const JsonNode node(&served_->find(key).value(), std::string(key));
    if (const auto value = node.Float()) return *value;
    return Report(key, node, "a number", fallback);
}

std::string LocalRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    if (!HasKey(key)) return std::string(fallback);
    const Json& value = served_->find(key).value();
    if (value.is_string()) return value.get<std::string>();
    // Null reads as not set, without a warning.
    if (value.is_null()) return std::string(fallback);
    return JsonText(value);
}

}  // namespace mw

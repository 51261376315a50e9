/*
 * Keeps numbers and texts together in one ordered map, so a key holds a single value of either
 * type. A setter replaces whatever the key held, its type included, while a getter tests the
 * stored type first and converts nothing.
 */
#include "engine/services/MemoryPreferences.h"

namespace mw {

std::string MemoryPreferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(std::string(key));
    // A key set to the number 5 yields the fallback here, not the text "5". The type test also
    // keeps std::get from throwing on a mismatch.
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::string(fallback);
    return std::get<std::string>(it->second);
}

int MemoryPreferences::GetInt(std::string_view key, int fallback) const {
    const auto it = values_.find(std::string(key));
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
    return std::get<int>(it->second);
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
}

void MemoryPreferences::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), Value(value));
}

bool MemoryPreferences::HasKey(std::string_view key) const { return values_.contains(std::string(key)); }
void MemoryPreferences::DeleteKey(std::string_view key) { values_.erase(std::string(key)); }

std::vector<std::string> MemoryPreferences::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

bool MemoryPreferences::Save() {
    ++saves_;
    return true;
}

}  // namespace mw

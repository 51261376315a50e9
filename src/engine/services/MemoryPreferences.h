#pragma once

#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"
#include "engine/services/Preferences.h"

// Preferences held in memory, for tests and as the values behind the stored kinds. Save only counts.
namespace mw {

class MemoryPreferences : public Preferences {
public:
    using Value = std::variant<int, std::string>;
    using Values = OrderedMap<std::string, Value>;

    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    std::vector<std::string> Keys() const override;
    bool Save() override;

    const Values& values() const { return values_; }
    int saves() const { return saves_; }

protected:
    Values values_;

private:
    int saves_ = 0;
};

}  // namespace mw

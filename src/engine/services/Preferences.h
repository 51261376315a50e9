#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small values the app keeps between runs under text keys: texts and whole numbers. Changes are kept in memory
// until Save, which the caller asks for when a value must survive a crash.
namespace mw {

class Preferences {
public:
    virtual ~Preferences() = default;

    /// The text under `key`; `fallback` when there is none or the key holds a number.
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    /// The number under `key`; `fallback` when there is none or the key holds a text.
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    /// Every key, in the order the keys were first set.
    virtual std::vector<std::string> Keys() const = 0;
    /// Stores every value; false when that failed, in which case what was stored before is still there.
    virtual bool Save() = 0;
};

}  // namespace mw

/*
 * Fills the in-memory values from a JSON file on construction and writes them all back on Save.
 * Changes in between stay in memory, so whatever is not saved is lost with the object. Texts and
 * whole numbers that fit an int are the two kinds it carries in both directions.
 */
#include "host/common/JsonFilePreferences.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/JsonWriter.h"
#include "engine/core/Log.h"
#include "engine/services/FileStore.h"

namespace mw {

JsonFilePreferences::JsonFilePreferences(FileStore& files, std::string name) : files_(files), name_(std::move(name)) {
    Load();
}

void JsonFilePreferences::Load() {
    const auto text = files_.ReadText(name_);
    // A missing or empty file is the normal first start, so nothing is reported.
    if (!text || text->empty()) return;
    Json stored;
    std::string error;
    if (!ParseJson(*text, stored, error) || !stored.is_object()) {
        Log::Error("{}: the preferences are broken and start empty: {}", name_,
                   error.empty() ? "not an object" : error);
        files_.WriteText(name_ + ".broken", *text);
        return;
    }
    bool dropped = false;
    // 5 becomes an int and "5" stays a text. 3000000000 exceeds the int range and is dropped with
    // a warning, as are true and 1.5.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            SetString(key, value.get<std::string>());
        } else if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                   value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
            SetInt(key, value.get<int>());
        } else {
            Log::Warning("{}: the preference \"{}\" is neither a text nor a whole number", name_, key);
            dropped = true;
        }
    }
    // The next save leaves the dropped values out, so the text they came in is kept.
    if (dropped) files_.WriteText(name_ + ".broken", *text);
}

bool JsonFilePreferences::Save() {
    JsonWriter out;
    out.BeginObject();
    for (const auto& [key, value] : values_) {
        out.Key(key);
        if (const int* number = std::get_if<int>(&value))
            out.Int(*number);
        else
            out.String(std::get<std::string>(value));
    }
    out.EndObject();
    // On failure the values remain in memory, so a later Save can try again.
    if (files_.WriteText(name_, out.Text())) return true;
    Log::Error("{}: the preferences could not be saved", name_);
    return false;
}

}  // namespace mw

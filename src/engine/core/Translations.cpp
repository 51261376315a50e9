/*
 * Keeps a table of texts for each language code and answers lookups from the current language's
 * table. LoadFolder only files paths under their language in `unread_`; Read later moves a
 * language from there into `languages_`, when Current, Add or ReadAll asks for it. A language
 * therefore counts as known when it is in either map. Lookups are const yet may read files and
 * change these shared maps, so they must not run on several threads at once.
 */
#include "engine/core/Translations.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/services/Preferences.h"

namespace mw {
namespace {

struct Flattener {
    std::map<std::string, std::string, std::less<>>& table;
    std::string_view source;

    // Walks nested objects depth first: {"shop": {"buy": "Buy"}} becomes the one key "shop/buy". A
    // value of the wrong kind costs only its own key.
    void Add(const Json& object, const std::string& prefix) {
        for (const auto& [name, value] : object.items()) {
            const std::string key = prefix + name;
            if (value.is_object()) {
                Add(value, key + "/");
                continue;
            }
            if (!value.is_string()) {
                Log::Warning("{}: the text \"{}\" is not a text", source, key);
                continue;
            }
            // emplace leaves an existing entry alone, which is what makes the first text stay. A
            // flat "shop/buy" and a nested one are the same key here.
            if (!table.emplace(key, value.get<std::string>()).second)
                Log::Warning("{}: the text \"{}\" is given twice; the first stays", source, key);
        }
    }
};

// Adds the texts of one file to a language's table; false, with an error line naming `source`, for a malformed one.
bool AddTexts(std::map<std::string, std::string, std::less<>>& table, std::string_view json, std::string_view source) {
    Json texts;
    std::string error;
    if (!ParseJson(json, texts, error)) {
        Log::Error("{}: not valid JSON: {}", source, error);
        return false;
    }
    if (!texts.is_object()) {
        Log::Error("{}: the texts must be one JSON object", source);
        return false;
    }
    // Reached only after the whole file has parsed, so malformed JSON adds no texts at all.
    Flattener{table, source}.Add(texts, "");
    return true;
}

}  // namespace

Translations& Translations::Get() {
    static Translations instance;
    return instance;
}

int Translations::LoadFolder(std::string_view folder) {
    int found = 0;
    const std::string prefix = std::string(folder) + "/";
    for (const std::string& path : Resources::List(folder, ".json")) {
        // texts/<code>/<topic>.json
        const std::string_view rest = std::string_view(path).substr(prefix.size());
        // For "texts/en/ui.json" the rest is "en/ui.json" and the code "en"; "texts/ui.json" has
        // no slash left and is skipped.
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) {
            Log::Warning("{}: texts belong in a folder named for their language", path);
            continue;
        }
        // List gives sorted paths, so when two files of a language share a key, the one earlier in
        // the alphabet wins.
        unread_[std::string(rest.substr(0, slash))].push_back(path);
        ++found;
    }
    return found;
}

void Translations::Read(std::string_view code) const {
    const auto it = unread_.find(code);
    if (it == unread_.end()) return;
    // The table is made even if every file then fails to load, so the language stays known.
    auto& table = languages_[it->first];
    const std::vector<std::string> paths = std::move(it->second);
    // Files are read once, with no second try. From here on `code` must not be used: ReadAll
    // passes a view of the very key that is erased.
    unread_.erase(it);
    for (const std::string& path : paths) {
        if (const auto text = Resources::ReadText(path)) AddTexts(table, *text, path);
    }
}

// Each Read erases its entry, so the loop ends, and begin() has to be fetched anew every time.
void Translations::ReadAll() const {
    while (!unread_.empty()) Read(unread_.begin()->first);
}

bool Translations::Knows(std::string_view code) const { return languages_.contains(code) || unread_.contains(code); }

bool Translations::Add(std::string_view code, std::string_view json, std::string_view source) {
    Read(code);  // a language's files come before what is added to it
    return AddTexts(languages_[std::string(code)], json, source);
}

// Also lets go of the preferences: until the next Start, SetLanguage switches without saving.
void Translations::Clear() {
    languages_.clear();
    unread_.clear();
    reported_.clear();
    code_ = kFallbackCode;
    preferences_ = nullptr;
}

void Translations::Start(Preferences& preferences, std::string_view systemCode) {
    preferences_ = &preferences;
    const std::string chosen = preferences.GetString(kPreferenceKey);
    // The saved choice comes first, then the system's, then the fallback. Codes must match
    // exactly, and the result is not written to the preferences.
    for (const std::string_view code : {std::string_view(chosen), systemCode, kFallbackCode}) {
        if (Knows(code)) {
            code_ = code;
            return;
        }
    }
    // The last resort looks only in `languages_`, so files still waiting must be read first. With
    // "fr" and "de" it picks "de".
    ReadAll();
    code_ = languages_.empty() ? std::string(kFallbackCode) : languages_.begin()->first;
    Log::Warning("no texts for \"{}\" or \"{}\"; showing \"{}\"", systemCode, kFallbackCode, code_);
}

bool Translations::SetLanguage(std::string_view code) {
    if (!Knows(code)) {
        Log::Warning("no texts for the language \"{}\"", code);
        return false;
    }
    code_ = code;
    if (preferences_) {
        preferences_->SetString(kPreferenceKey, code);
        preferences_->Save();
    }
    return true;
}

// The pointer stays valid when other languages are read, since map nodes do not move; Clear ends
// it.
const Translations::Table* Translations::Current() const {
    Read(code_);
    const auto it = languages_.find(code_);
    return it == languages_.end() ? nullptr : &it->second;
}

std::string Translations::Name() const {
    const Table* table = Current();
    if (!table) return code_;
    const auto it = table->find(kNameKey);
    return it == table->end() || it->second.empty() ? code_ : it->second;
}

std::vector<std::pair<std::string, std::string>> Translations::Languages() const {
    // The names are inside the files, so listing the languages reads all of them.
    ReadAll();
    std::vector<std::pair<std::string, std::string>> languages;
    for (const auto& [code, table] : languages_) {
        const auto it = table.find(kNameKey);
        languages.emplace_back(code, it == table.end() ? code : it->second);
    }
    return languages;
}

const std::string* Translations::Find(std::string_view key) const {
    const Table* table = Current();
    if (table) {
        const auto it = table->find(key);
        if (it != table->end() && !it->second.empty()) return &it->second;
    }
    // The code is part of the id, so a key missing in two languages is reported once for each.
    const std::string id = code_ + ":" + std::string(key);
    if (reported_.insert(id).second) Log::Warning("no text \"{}\" in the language \"{}\"", key, code_);
    return nullptr;
}

bool Translations::Has(std::string_view key) const {
    const Table* table = Current();
    if (!table) return false;
    const auto it = table->find(key);
    return it != table->end() && !it->second.empty();
}

}  // namespace mw

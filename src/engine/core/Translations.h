#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mw {

class Preferences;

// The texts of every language by key, and which language is current. Texts come from the content folder texts/:
// one folder per language code, any number of JSON files in it (docs/texts.md). A language's files are read when
// it is first needed, so a start reads only the language it shows. The chosen language is remembered in the
// preferences under "language"; a first start takes the system's language when there are texts for it, else English.
class Translations {
public:
    static constexpr std::string_view kPreferenceKey = "language";
    static constexpr std::string_view kNameKey = "language_name";
    static constexpr std::string_view kFallbackCode = "en";

    /// The game's table.
    static Translations& Get();

    /// Finds every texts/<code>/*.json below the content folder `folder` and gives their number; each language's
    /// files are read, in order, when that language is first needed.
    int LoadFolder(std::string_view folder = "texts");
    /// Adds the texts of one file (an object of texts, objects nesting keys with "/") to a language. A malformed
    /// file is an error line naming `source`; a key that another file already gave is a warning.
    bool Add(std::string_view code, std::string_view json, std::string_view source);
    void Clear();

    /// Chooses the language at start-up and keeps `preferences` to remember later choices.
    void Start(Preferences& preferences, std::string_view systemCode);
    /// Switches to a language with texts and remembers it; false for a language without texts.
    bool SetLanguage(std::string_view code);
    /// Whether there are texts in the language `code`.
    bool Knows(std::string_view code) const;

    const std::string& Code() const { return code_; }
    /// The current language's own name (its "language_name" text), or its code when it has none.
    std::string Name() const;
    /// Every language with texts as code and name, by code.
    std::vector<std::pair<std::string, std::string>> Languages() const;

    /// The text of `key` in the current language; nothing when it has none, which is reported once per key.
    const std::string* Find(std::string_view key) const;
    /// Whether the current language has a non-empty text for `key`, without reporting anything.
    bool Has(std::string_view key) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    const Table* Current() const;
    /// Reads the files of `code` not read yet.
    void Read(std::string_view code) const;
    void ReadAll() const;

    // Tables are filled from their files on first use, which a lookup may be: both are a cache of the files.
    mutable std::map<std::string, Table, std::less<>> languages_;
    mutable std::map<std::string, std::vector<std::string>, std::less<>> unread_;
    std::string code_{kFallbackCode};
    Preferences* preferences_ = nullptr;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace mw

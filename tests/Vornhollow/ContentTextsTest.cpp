#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

// Every language the game ships says everything that English says, once, with the same placeholders.
namespace Vornhollow {
namespace {

using Texts = std::map<std::string, std::string>;

// A key given in two files of one language would show only one of its texts, whichever file loads first.
void Flatten(const nlohmann::json& object, const std::string& prefix, const std::string& file, Texts& out) {
    for (const auto& [key, value] : object.items()) {
        if (value.is_object()) {
            Flatten(value, prefix + key + "/", file, out);
        } else if (value.is_string()) {
            EXPECT_TRUE(out.emplace(prefix + key, value.get<std::string>()).second)
                << file << " gives \"" << prefix + key << "\" again";
        }
    }
}

std::map<std::string, Texts> Languages() {
    std::map<std::string, Texts> languages;
    for (const std::string& file : mw::Resources::List("texts", ".json")) {
        const auto slash = file.find('/', std::string("texts/").size());
        const std::string code = file.substr(std::string("texts/").size(), slash - std::string("texts/").size());
        Flatten(nlohmann::json::parse(*mw::Resources::ReadText(file)), "", file, languages[code]);
    }
    return languages;
}

std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder("%[0-9]");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

TEST(ContentTextsTest, EveryLanguageHasEveryKeyWithTheSamePlaceholders) {
    mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
    const auto languages = Languages();
    ASSERT_TRUE(languages.contains("en"));
    const Texts& english = languages.at("en");
    for (const char* code : {"de", "es", "fr", "ru"}) {
        ASSERT_TRUE(languages.contains(code)) << code;
        const Texts& texts = languages.at(code);
        for (const auto& [key, text] : english) {
            const auto found = texts.find(key);
            if (found == texts.end()) {
                ADD_FAILURE() << code << " has no \"" << key << "\"";
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << code << " leaves \"" << key << "\" empty";
            EXPECT_EQ(Placeholders(found->second), Placeholders(text)) << code << " \"" << key << "\"";
        }
        for (const auto& [key, text] : texts)
            EXPECT_TRUE(english.contains(key)) << code << " has \"" << key << "\", which English lacks";
    }
}

// What inhabitants say and the incidents they report are drawn at random; a line that comes up twice reads as a
// slip, so each of them is written once in every language.
TEST(ContentTextsTest, NoInhabitantLineIsWrittenTwice) {
    mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
    for (const auto& [code, texts] : Languages()) {
        std::map<std::string, std::string> keyOfText;
        for (const auto& [key, text] : texts) {
            static constexpr std::array<std::string_view, 4> spoken = {"People/", "Crime/", "Health/", "Fire/"};
            if (std::ranges::none_of(spoken, [&](std::string_view group) { return key.starts_with(group); })) continue;
            const auto [first, fresh] = keyOfText.emplace(text, key);
            EXPECT_TRUE(fresh) << code << " says \"" << text << "\" for both \"" << first->second << "\" and \"" << key
                               << "\"";
        }
    }
}

}  // namespace
}  // namespace Vornhollow

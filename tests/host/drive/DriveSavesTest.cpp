#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DriveRun.h"
#include "TestFolder.h"
#include "engine/core/JsonDocument.h"

namespace {

namespace fs = std::filesystem;
using mw::test::DriveRun;
using Json = nlohmann::ordered_json;

// Saves twice, with time passing in between, as a player who leaves the game now and then.
constexpr std::string_view kSavingScript = "start\nwait 2\npause\nresume\nwait 1\naway 600\nwait 1\npause\nresume\n";
// The city is on screen, and it plays on for a while.
constexpr std::string_view kPlayingScript = "start\nwait 2\nexpect Buildings\nticks 90\nwait 1\n";
constexpr std::string_view kFreshScript = "start\nwait 2\nticks 90\nwait 1\n";
constexpr std::string_view kLock = "marrowick.lock";
constexpr std::string_view kPending = ".pending-";

fs::path EveryFile() { return mw::test::PlaySaves() / "every-file"; }

/// The files of a data folder by name, without its lock and without temporaries of a write that a kill cut short.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name == kLock || name.starts_with(kPending)) continue;
        files[name] = mw::test::ReadWhole(entry.path());
    }
    return files;
}

bool IsWholeJson(const std::string& text) {
    mw::JsonDocument document;
    return document.Parse(text) && document.Root().IsObject();
}

DriveRun Drive(const fs::path& data, const fs::path& script, const fs::path& log, std::vector<std::string> more = {}) {
    DriveRun run{{"--data-dir", data.string(), "--clock", "1700000100"}, log};
    run.arguments.insert(run.arguments.end(), more.begin(), more.end());
    run.arguments.push_back(script.string());
    return run;
}

class DriveSaves : public testing::Test {
protected:
    void SetUp() override {
        saving = scratch / "saving.play";
        playing = scratch / "playing.play";
        fresh = scratch / "fresh.play";
        mw::test::WriteWhole(saving, kSavingScript);
        mw::test::WriteWhole(playing, kPlayingScript);
        mw::test::WriteWhole(fresh, kFreshScript);
    }

    // Saves twice on a copy of every file in `name`, with `option` set past the last write call, and counts the write
    // calls that the saves made.
    void CountWriteCalls(const std::string& name, const std::string& option, int& calls) const {
        const fs::path data = scratch / name;
        mw::test::CopyFolder(EveryFile(), data);
        calls = Drive(data, saving, data.string() + ".log", {option, "1000000"}).WriteCalls();
        ASSERT_GT(calls, 0);
    }

    mw::test::ScratchFolder folder{"drive-saves"};
    const fs::path& scratch = folder.path();
    fs::path saving;
    fs::path playing;
    fs::path fresh;
};

// A kill before any one system call of any write: every file is then whole, each kill point differs from the one
// before in at most the file whose rename came between them, and the game starts from what is left.
TEST_F(DriveSaves, AKillAtAnyWriteCallLeavesEveryFileWholeAndTheGameStarts) {
    int calls = 0;
    ASSERT_NO_FATAL_FAILURE(CountWriteCalls("whole", "--kill-at-write", calls));
    ASSERT_GE(calls, 6 * 10);  // every save file, twice over

    std::vector<DriveRun> kills;
    for (int call = 1; call <= calls; ++call) {
        const fs::path data = scratch / ("kill-" + std::to_string(call));
        mw::test::CopyFolder(EveryFile(), data);
        kills.push_back(Drive(data, saving, data.string() + ".log", {"--kill-at-write", std::to_string(call)}));
    }
    mw::test::RunAll(kills);

    std::map<std::string, std::string> before = Files(EveryFile());
    std::vector<DriveRun> restarts;
    std::vector<int> restarted;
    for (int call = 1; call <= calls; ++call) {
        const DriveRun& kill = kills[static_cast<std::size_t>(call - 1)];
        const fs::path data = scratch / ("kill-" + std::to_string(call));
        EXPECT_TRUE(kill.Killed()) << "call " << call << ": " << kill.Output();
        const auto files = Files(data);
        int changed = 0;
        for (const auto& [name, text] : files) {
            EXPECT_TRUE(IsWholeJson(text)) << name << " after a kill at write call " << call << ": " << text;
            const auto old = before.find(name);
            changed += old == before.end() || old->second != text;
        }
        EXPECT_EQ(files.size(), before.size()) << "call " << call;
        EXPECT_LE(changed, 1) << "call " << call;
        before = files;
        // The run repeats exactly, so a kill point that left the same files as the one before starts the same.
        if (call == 1 || changed > 0) {
            restarted.push_back(call);
            restarts.push_back(Drive(data, playing, data.string() + "-restart.log"));
        }
    }
    mw::test::RunAll(restarts);
    EXPECT_GE(restarts.size(), 10u);
    for (std::size_t i = 0; i < restarts.size(); ++i) {
        const DriveRun& restart = restarts[i];
        const int call = restarted[i];
        const fs::path data = scratch / ("kill-" + std::to_string(call));
        EXPECT_TRUE(restart.Succeeded()) << "call " << call << ": " << restart.Output();
        EXPECT_EQ(restart.Output().find("cannot be read"), std::string::npos) << restart.Output();
        EXPECT_FALSE(fs::exists(data / "damaged")) << "call " << call;
        for (const auto& entry : fs::directory_iterator(data))
            EXPECT_FALSE(entry.path().filename().string().starts_with(kPending)) << entry.path();
    }
}

// One failing system call, anywhere in the writes of two saves, as on a disk that is full for a moment: it is
// reported, it leaves every file whole, and it spoils at most the one file it hit.
TEST_F(DriveSaves, AWriteCallThatFailsIsReportedAndLeavesEveryFileWhole) {
    int calls = 0;
    ASSERT_NO_FATAL_FAILURE(CountWriteCalls("sound", "--fail-at-write", calls));
    const auto expected = Files(scratch / "sound");

    std::vector<DriveRun> runs;
    for (int call = 1; call <= calls; ++call) {
        const fs::path data = scratch / ("fail-" + std::to_string(call));
        mw::test::CopyFolder(EveryFile(), data);
        runs.push_back(Drive(data, saving, data.string() + ".log", {"--fail-at-write", std::to_string(call)}));
    }
    mw::test::RunAll(runs);
    int reported = 0;
    for (int call = 1; call <= calls; ++call) {
        const DriveRun& run = runs[static_cast<std::size_t>(call - 1)];
        EXPECT_TRUE(run.Succeeded()) << "call " << call << ": " << run.Output();
        const bool failed = run.Output().find("could not write") != std::string::npos;
        reported += failed;
        const auto files = Files(scratch / ("fail-" + std::to_string(call)));
        EXPECT_EQ(files.size(), expected.size()) << "call " << call;
        int differ = 0;
        for (const auto& [name, text] : files) {
            EXPECT_TRUE(IsWholeJson(text)) << name << " after a failure at write call " << call;
            differ += !expected.contains(name) || expected.at(name) != text;
        }
        EXPECT_LE(differ, failed ? 1 : 0) << "call " << call << ": " << run.Output();
    }
    // Every call but the folder's sync after a rename, which comes when the new file is already whole.
    EXPECT_EQ(reported, calls - calls / 6);
}

// ---- Damaged files ----

enum class Damage {
    Truncated,
    Empty,
    Noise,
    WrongTypes,
    Nulls,
    AbsurdNumbers,
    OverflowingNumbers,
    // Numbers that the reader takes, at the ends of what their fields hold: they reach the game itself.
    LargestNumbers,
    SmallestNumbers,
};

Json Walk(const Json& value, const std::function<Json(const Json&)>& leaf) {
    if (value.is_object()) {
        Json out = Json::object();
        for (const auto& [key, inner] : value.items()) out[key] = Walk(inner, leaf);
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& inner : value) out.push_back(Walk(inner, leaf));
        return out;
    }
    return leaf(value);
}

std::string Damaged(const std::string& text, Damage damage) {
    switch (damage) {
        case Damage::Truncated: return text.substr(0, text.size() / 2);
        case Damage::Empty: return "";
        case Damage::Noise: {
            std::minstd_rand bytes(static_cast<unsigned>(text.size()));
            std::string noise(text.size(), '\0');
            for (char& c : noise) c = static_cast<char>(bytes() & 0xFF);
            return noise;
        }
        case Damage::WrongTypes:
            return Walk(Json::parse(text),
                        [](const Json& v) -> Json {
                            if (v.is_boolean()) return Json::array();
                            if (v.is_number()) return "x";
                            if (v.is_string()) return 7;
                            return Json::object();
                        })
                .dump();
        case Damage::Nulls: return Walk(Json::parse(text), [](const Json&) { return Json(); }).dump();
        case Damage::AbsurdNumbers: {
            // The first is beyond every field's range, so that every file has at least one value to refuse.
            const std::vector<Json> absurd{1e300,        -1e300,        INT64_MAX, INT64_MIN, UINT64_MAX,
                                           2147483648LL, -2147483649LL, 3.5e38,    -0.0,      1e-320};
            std::size_t next = 0;
            return Walk(Json::parse(text),
                        [&](const Json& v) { return v.is_number() ? absurd[next++ % absurd.size()] : v; })
                .dump();
        }
        case Damage::LargestNumbers:
        case Damage::SmallestNumbers: {
            const bool largest = damage == Damage::LargestNumbers;
            return Walk(Json::parse(text),
                        [&](const Json& v) -> Json {
                            if (v.is_number_integer()) return largest ? INT32_MAX : INT32_MIN;
                            if (v.is_number()) return largest ? 3e38 : -3e38;
                            return v;
                        })
                .dump();
        }
        case Damage::OverflowingNumbers: {
            // Beyond what a double holds: as close as JSON comes to an infinity or a NaN.
            std::string out =
                Walk(Json::parse(text), [](const Json& v) { return v.is_number() ? Json(1.25e300) : v; }).dump();
            for (auto at = out.find("1.25e+300"); at != std::string::npos; at = out.find("1.25e+300", at))
                out.replace(at, 9, "1e999");
            return out;
        }
    }
    return text;
}

// What the player would miss if a file were not read: something of each save file that a fresh game lacks.
Json Fact(const std::string& file, const Json& saved) {
    const auto field = [](const char* key) { return [key](const Json& j) { return j.value(key, Json()); }; };
    const auto pluck = [](const char* list, const char* key) {
        return [list, key](const Json& j) {
            Json out = Json::array();
            for (const Json& entry : j.value(list, Json::array())) out.push_back(entry.value(key, Json()));
            return out;
        };
    };
    const auto both = [](auto first, auto second) { return [=](const Json& j) { return Json{first(j), second(j)}; }; };
    const std::map<std::string, std::function<Json(const Json&)>> facts{
        {"PlayerProxy", both(field("hardCurrency"), field("overallKarmaReceived"))},
        {"xBuildingProxy20.txt", pluck("activeBuildings", "uid")},
        {"DistrictProxy14.txt", pluck("districts", "isLocked")},
        {"StreetProxy14.txt", field("activatedElementUids")},
        {"QuestProxy", pluck("completedQuests", "questName")},
        {"ResourceProxy1", pluck("producingElements", "upgradeLevel")},
        {"StatueProxy", field("unlockedStatueIndexes")},
        {"CashBoosterProxy2", pluck("list", "quantity")},
        {"LogProxy", both(field("userId"), field("sessionCounter"))},
        {"preferences.json", [](const Json& j) { return j; }},
    };
    if (!saved.is_object()) return "not a record";
    const auto fact = facts.find(file);
    return fact == facts.end() ? Json("no fact for " + file) : fact->second(saved);
}

std::map<std::string, Json> Facts(const fs::path& folder) {
    std::map<std::string, Json> facts;
    for (const auto& [name, text] : Files(folder)) {
        if (name.ends_with(".broken")) continue;
        facts[name] = Fact(name, Json::parse(text, nullptr, false));
    }
    return facts;
}

/// Where the game keeps the text of a file it could not read whole.
fs::path KeptAside(const fs::path& folder, const std::string& file) {
    return file == "preferences.json" ? folder / (file + ".broken") : folder / "damaged" / file;
}

class DamagedFiles : public DriveSaves, public testing::WithParamInterface<Damage> {};

// Each save file in turn damaged in one way: the game starts and plays, the other files' data is still used (their
// facts are those of a run from the whole files), and the damaged text survives, kept aside or as the file itself.
TEST_P(DamagedFiles, TheGamePlaysOnTheOtherFilesAndTheTextIsKept) {
    mw::test::CopyFolder(EveryFile(), scratch / "whole");
    fs::create_directories(scratch / "fresh");
    std::vector<DriveRun> references{Drive(scratch / "whole", playing, scratch / "whole.log"),
                                     Drive(scratch / "fresh", fresh, scratch / "fresh.log")};
    mw::test::RunAll(references);
    ASSERT_TRUE(references[0].Succeeded()) << references[0].Output();
    ASSERT_TRUE(references[1].Succeeded()) << references[1].Output();
    const auto whole = Facts(scratch / "whole");
    const auto freshFacts = Facts(scratch / "fresh");

    const auto files = Files(EveryFile());
    std::vector<DriveRun> runs;
    std::vector<std::string> damagedTexts;
    for (const auto& [name, text] : files) {
        // Each fact tells a used file from a new one.
        EXPECT_NE(whole.at(name), freshFacts.count(name) ? freshFacts.at(name) : Json()) << name;
        const fs::path data = scratch / name;
        mw::test::CopyFolder(EveryFile(), data);
        damagedTexts.push_back(Damaged(text, GetParam()));
        mw::test::WriteWhole(data / name, damagedTexts.back());
        runs.push_back(Drive(data, playing, data.string() + ".log"));
    }
    mw::test::RunAll(runs);

    std::size_t i = 0;
    for (const auto& [name, text] : files) {
        const DriveRun& run = runs[i];
        const std::string& damaged = damagedTexts[i++];
        const fs::path data = scratch / name;
        EXPECT_TRUE(run.Succeeded()) << name << ": " << run.Output();
        for (const auto& [other, fact] : Facts(data)) {
            // A file that only this run wrote held nothing before.
            const auto before = whole.find(other);
            if (other == name || before == whole.end()) continue;
            EXPECT_EQ(fact, before->second) << other << " beside a damaged " << name;
        }
        // Numbers in range read without complaint; there is no unreadable text to keep.
        if (damaged.empty() || GetParam() == Damage::LargestNumbers || GetParam() == Damage::SmallestNumbers) continue;
        const fs::path aside = KeptAside(data, name);
        const bool kept =
            (fs::exists(aside) && mw::test::ReadWhole(aside) == damaged) || mw::test::ReadWhole(data / name) == damaged;
        EXPECT_TRUE(kept) << name << " lost its text: " << damaged;
    }
}

constexpr Damage kDamages[] = {Damage::Truncated,          Damage::Empty,          Damage::Noise,
                               Damage::WrongTypes,         Damage::Nulls,          Damage::AbsurdNumbers,
                               Damage::OverflowingNumbers, Damage::LargestNumbers, Damage::SmallestNumbers};
constexpr const char* kDamageNames[] = {"Truncated",          "Empty",          "Noise",
                                        "WrongTypes",         "Nulls",          "AbsurdNumbers",
                                        "OverflowingNumbers", "LargestNumbers", "SmallestNumbers"};

INSTANTIATE_TEST_SUITE_P(EachWay, DamagedFiles, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(kDamageNames[static_cast<int>(info.param)]); });

}  // namespace

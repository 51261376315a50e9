/*
 * Checks how described structs are written as JSON and read back. A text that does not parse, or
 * whose root does not fit, fails the read as a whole and leaves the record alone. A single bad
 * value is only counted and logged with its path, and the field keeps its default while the read
 * still succeeds. The sample types below cover the supported field kinds, and many tests compare
 * whole records through their JSON text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Records.h"

namespace {

using mw::FromJson;
using mw::ToJson;
using ::testing::HasSubstr;

// The numbers have gaps, so a written 7 shows that the value is stored and not the position in the
// list.
enum class Kind { None, House = 3, Shop = 7 };
BOOST_DESCRIBE_ENUM(Kind, None, House, Shop)

struct Extension {
    std::string shortName;
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(Extension, (), (shortName, level))

struct Entity {
    int uid = 0;
};
BOOST_DESCRIBE_STRUCT(Entity, (), (uid))

struct Building : Entity {
    // Several defaults are not zero, so a test can tell an untouched field from one that was
    // reset.
    std::string name = "none";
    float rent = 0;
    double since = 0;
    bool built = false;
    Kind kind = Kind::None;
    std::vector<int> levels;
    // Filled from the start, so a test can see that reading leaves a map alone even though it is
    // listed in the description.
    std::map<int, int> cache{{1, 2}};
    std::vector<Extension> extensions;
    std::shared_ptr<Extension> special;
    std::int64_t stamp = 0;
    std::uint8_t small = 0;
};
// The order of this list is the order of the keys in the JSON, after those of the base. A new
// member has to be added here too, or it is neither written nor read.
BOOST_DESCRIBE_STRUCT(Building, (Entity),
                      (name, rent, since, built, kind, levels, cache, extensions, special, stamp, small))

class Account {
public:
    int Coins() const { return coins_; }
    void SetCoins(int coins) { coins_ = coins; }

private:
    int coins_ = 5;
    // The macro stands inside the class so that it can reach the private member. Its lists are the
    // bases, then the public, protected and private members.
    BOOST_DESCRIBE_CLASS(Account, (), (), (), (coins_))
};

TEST(Records, WritesFieldsInDeclaredOrderBaseFirstAndSkipsMaps) {
    Building b;
    b.uid = 4;
    b.name = "Mill \"A\"";
    b.rent = 0.15f;
    b.since = 0.1;
    b.built = true;
    b.kind = Kind::Shop;
    b.levels = {1, 2};
    b.extensions = {{"roof", 2}};
    b.stamp = -5000000000;
    b.small = 200;
    // The cache is missing, the enum appears as its number and the empty pointer as null. The
    // float is written as 0.15, without the extra digits a conversion to double would show.
    EXPECT_EQ(ToJson(b),
              R"({"uid":4,"name":"Mill \"A\"","rent":0.15,"since":0.1,"built":true,"kind":7,"levels":[1,2],)"
              R"("extensions":[{"shortName":"roof","level":2}],"special":null,"stamp":-5000000000,"small":200})");
}

TEST(Records, ReadsBackWhatItWrote) {
    Building b;
    b.uid = 9;
    b.rent = 1234.5678f;
    b.kind = Kind::House;
    b.levels = {3, 1, 2};
    b.extensions = {{"a", 1}, {"b", 2}};
    b.special = std::make_shared<Extension>(Extension{"tower", 3});
    b.stamp = 1 << 30;
    Building copy;
    ASSERT_TRUE(FromJson(ToJson(b), copy));
    // Comparing the texts covers every written field at once; the cache is not part of them.
    EXPECT_EQ(ToJson(copy), ToJson(b));
    ASSERT_TRUE(copy.special);
    EXPECT_EQ(copy.special->shortName, "tower");
}

TEST(Records, PrivateFieldsOfDescribedClasses) {
    Account account;
    account.SetCoins(12);
    EXPECT_EQ(ToJson(account), R"({"coins_":12})");
    Account read;
    ASSERT_TRUE(FromJson(R"({"coins_":40})", read));
    EXPECT_EQ(read.Coins(), 40);
}

TEST(Records, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    mw::testing::LogCapture log;
    Building b;
    const auto read = FromJson(R"({"uid":2,"colour":"red","nested":{"x":[1,2]}})", b);
    EXPECT_TRUE(read);
    EXPECT_EQ(read.problems, 0);
    EXPECT_EQ(b.uid, 2);
    EXPECT_EQ(b.name, "none");
    EXPECT_EQ(b.cache.size(), 1u);
    EXPECT_TRUE(log.lines.empty());
}

// One case: an object with values that should leave the record as it was, and the warning expected
// for it.
struct BadValue {
    const char* json;
    const char* reported;  // part of the warning, "" when nothing is reported
};

// GoogleTest finds this overload by argument-dependent lookup and shows the JSON in its messages
// in place of the struct's raw bytes.
void PrintTo(const BadValue& value, std::ostream* out) { *out << value.json; }

class RecordsBadValues : public ::testing::TestWithParam<BadValue> {};

TEST_P(RecordsBadValues, KeepTheDefaultAndAreReported) {
    mw::testing::LogCapture log;
    Building b;
    // The list and the pointer get contents first, so that a reader which cleared them before
    // noticing the bad value would change the text compared at the end.
    b.levels = {7};
    b.special = std::make_shared<Extension>(Extension{"kept", 1});
    const std::string defaults = ToJson(b);
    const auto read = FromJson(GetParam().json, b, "xBuildingProxy20.txt");
    EXPECT_TRUE(read);
    const std::string reported = GetParam().reported;
    if (reported.empty()) {
        EXPECT_EQ(read.problems, 0);
        EXPECT_TRUE(log.lines.empty());
    } else {
        EXPECT_EQ(read.problems, 1);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_THAT(log.lines[0], HasSubstr("xBuildingProxy20.txt: " + reported));
    }
    EXPECT_EQ(ToJson(b), defaults);
}

// The numeric cases lie outside their types: 3000000000 is above the int maximum, 1e39 above the
// float maximum and 256 one above what a byte holds. An enum is refused by name, since it is
// stored as a number. Null is a problem for an int, but for a text or a list it silently keeps the
// default, hence the empty warning in the last case.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordsBadValues,
    ::testing::Values(BadValue{R"({"uid":"7"})", "uid holds a text"}, BadValue{R"({"uid":1.5})", "uid holds a number"},
                      BadValue{R"({"uid":3000000000})", "uid holds a number where a whole number in range"},
                      BadValue{R"({"uid":null})", "uid holds null"}, BadValue{R"({"built":1})", "built"},
                      BadValue{R"({"rent":"cheap"})", "rent"}, BadValue{R"({"rent":1e39})", "rent"},
                      BadValue{R"({"kind":"Shop"})", "kind"}, BadValue{R"({"small":256})", "small"},
                      BadValue{R"({"levels":{"a":1}})", "levels holds an object"},
                      BadValue{R"({"special":[1]})", "special holds a list"},
                      BadValue{R"({"name":null,"levels":null})", ""}));

TEST(Records, NullAndEmptyPointers) {
    Building b;
    b.special = std::make_shared<Extension>();
    // For a pointer null is a real value: it clears the object that was there, unlike null for a
    // text or a list.
    ASSERT_TRUE(FromJson(R"({"special":null})", b));
    EXPECT_FALSE(b.special);

    std::vector<std::shared_ptr<Extension>> items;
    mw::JsonDocument doc;
    ASSERT_TRUE(doc.Parse(R"([null,{"shortName":"x"}])"));
    EXPECT_EQ(mw::ReadRecord(doc.Root(), items, "test").problems, 0);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0]);
    ASSERT_TRUE(items[1]);
    EXPECT_EQ(items[1]->shortName, "x");
    EXPECT_EQ(ToJson(items), R"([null,{"shortName":"x","level":0}])");
    EXPECT_EQ(ToJson(std::optional<int>()), "null");
}

TEST(Records, ABadElementOfAListKeepsItsDefaultAndItsPlace) {
    mw::testing::LogCapture log;
    Building b;
    // The bad element "x" becomes 0 and 9 stays at index 2, so later elements do not shift. In the
    // second list only the level of the first object is bad, which makes two problems in all.
    const auto read = FromJson(R"({"levels":[7,"x",9],"extensions":[{"level":"high"},{"level":2}]})", b, "save");
    EXPECT_EQ(read.problems, 2);
    EXPECT_EQ(b.levels, (std::vector<int>{7, 0, 9}));
    ASSERT_EQ(b.extensions.size(), 2u);
    EXPECT_EQ(b.extensions[1].level, 2);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_THAT(log.lines[0], HasSubstr("save: levels[1] holds a text"));
    EXPECT_THAT(log.lines[1], HasSubstr("save: extensions[0].level holds a text"));
}

TEST(Records, MalformedTextLeavesTheRecordUnchanged) {
    mw::testing::LogCapture log;
    Building b;
    b.uid = 3;
    // Empty, cut off, a list, null, and a complete object with a stray bracket. Two of them
    // contain a readable uid of 4 before the error, so no field may be written until the whole
    // text has parsed.
    for (const char* text : {"", "{\"uid\":4", "[1,2]", "null", "{\"uid\":4}}"}) {
        EXPECT_FALSE(FromJson(text, b, "PlayerProxy")) << text;
        EXPECT_EQ(b.uid, 3) << text;
    }
    ASSERT_EQ(log.lines.size(), 5u);
    EXPECT_THAT(log.lines[0], HasSubstr("PlayerProxy"));
}

TEST(Records, FloatsAreWrittenShortestAndReadBackExactly) {
    struct Case {
        float value;
        const char* text;
    };
    // Each text is the shortest that reads back as the same float. Negative zero is written as
    // -0.0 to keep its sign.
    const Case cases[] = {{0.15f, "0.15"},
                          {15.0f, "15"},
                          {2.5e7f, "2.5e+07"},
                          {-0.0f, "-0.0"},
                          {1e-7f, "1e-07"},
                          {3.4028235e38f, "3.4028235e+38"},
                          {7.038531e-26f, "7.038531e-26"}};
    for (const auto& c : cases) {
        const std::vector<float> values{c.value};
        EXPECT_EQ(ToJson(values), std::string("[") + c.text + "]");
        std::vector<float> back;
        mw::JsonDocument doc;
        ASSERT_TRUE(doc.Parse(ToJson(values)));
        mw::ReadRecord(doc.Root(), back, "test");
        ASSERT_EQ(back.size(), 1u);
        // The bits are compared because 0 == -0 holds for floats and would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back[0]), std::bit_cast<std::uint32_t>(c.value)) << c.text;
    }
    // JSON has no notation for NaN, so null stands in its place.
    EXPECT_EQ(ToJson(std::vector<float>{std::numeric_limits<float>::quiet_NaN()}), "[null]");
}

TEST(Records, TextIsEscapedAndBrokenUtf8Replaced) {
    // The bytes C3 A4 are a valid two-byte character and pass through unchanged. FF cannot occur
    // in UTF-8 and becomes the replacement character EF BF BD, so the original byte is not
    // restored on reading.
    Extension e{"a\\b\n\x01 \xC3\xA4 \xFF", 0};
    EXPECT_EQ(ToJson(e), "{\"shortName\":\"a\\\\b\\n\\u0001 \xC3\xA4 \xEF\xBF\xBD\",\"level\":0}");
    Extension back;
    ASSERT_TRUE(FromJson(ToJson(e), back));
    EXPECT_EQ(back.shortName, "a\\b\n\x01 \xC3\xA4 \xEF\xBF\xBD");
}

}  // namespace

namespace {

struct Grid {
    std::vector<std::vector<int>> cells;
    // A vector of bool hands out proxy objects, so its elements cannot be filled through a plain
    // bool reference like those of other lists.
    std::vector<bool> flags;
    std::array<float, 3> position{};
    std::optional<int> target;
};
BOOST_DESCRIBE_STRUCT(Grid, (), (cells, flags, position, target))

TEST(Records, NestedListsTruthValuesArraysAndOptionals) {
    Grid grid{{{1, 2}, {}}, {true, false}, {0.5f, 1, -2}, 4};
    const std::string json = ToJson(grid);
    EXPECT_EQ(json, R"({"cells":[[1,2],[]],"flags":[true,false],"position":[0.5,1,-2],"target":4})");
    Grid back;
    back.target = 9;
    ASSERT_TRUE(FromJson(json, back));
    EXPECT_EQ(ToJson(back), json);
    // Null empties the optional, which held 4 until now. The list has two numbers for three places
    // and is refused as a whole, yet the read still succeeds.
    ASSERT_TRUE(FromJson(R"({"target":null,"position":[1,2]})", back));
    EXPECT_FALSE(back.target);
    EXPECT_EQ(back.position[0], 0.5f);  // a list of the wrong length keeps the default
}

struct Slots {
    std::array<std::optional<int>, 3> slots;
};
BOOST_DESCRIBE_STRUCT(Slots, (), (slots))

// Optional slots may be left off the end; more slots than there are is still a problem.
TEST(Records, AShorterListOfOptionalSlotsFillsTheFirstOnes) {
    Slots back;
    const auto shorter = FromJson(R"({"slots":[4,null]})", back);
    ASSERT_TRUE(shorter);
    EXPECT_EQ(shorter.problems, 0);
    EXPECT_EQ(back.slots[0], 4);
    EXPECT_FALSE(back.slots[1]);
    EXPECT_FALSE(back.slots[2]);
    Slots longer;
    // Four values do not fit three slots, and the list is refused whole: even the first slot stays
    // empty instead of taking 1.
    const auto tooLong = FromJson(R"({"slots":[1,2,3,4]})", longer);
    EXPECT_EQ(tooLong.problems, 1);
    EXPECT_FALSE(longer.slots[0]);
}

}  // namespace

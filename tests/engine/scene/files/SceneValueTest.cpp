/*
 * Checks ParseSceneValue from both sides: text that must give an exact value, and text that must
 * raise std::invalid_argument with a message naming what was wanted. The accepted cases go through
 * Read, which fixes the type by template argument. The refused ones go through a lambda whose
 * first argument only serves to select the type.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneValue.h"
#include "engine/scene/files/SceneFileTestSupport.h"

namespace mw {
namespace {

template <class T>
T Read(std::string_view text) {
    T value{};
    ParseSceneValue(text, value);
    return value;
}

TEST(SceneValueTest, ReadsEveryKindOfValue) {
    EXPECT_EQ(Read<int>("-12"), -12);
    EXPECT_EQ(Read<unsigned char>("255"), 255);
    EXPECT_FLOAT_EQ(Read<float>("2.5e1"), 25.0f);
    EXPECT_DOUBLE_EQ(Read<double>("-0.125"), -0.125);
    EXPECT_TRUE(Read<bool>("true"));
    EXPECT_FALSE(Read<bool>("false"));
    EXPECT_EQ(Read<std::string>(" as it is "), " as it is ");
    EXPECT_EQ(Read<Mood>("Busy"), Mood::Busy);
    EXPECT_EQ(Read<Vec3>("1 2 3"), Vec3(1, 2, 3));
    EXPECT_EQ(Read<Vec3>(" 4 "), Vec3(4));  // one number fills every part
    EXPECT_EQ(Read<Vec2>("1\t-2"), Vec2(1, -2));
    EXPECT_EQ(Read<Vec4>("0 0 1 1"), Vec4(0, 0, 1, 1));
    EXPECT_EQ(Read<Color>("#38305A"), Color::Hex(0x38305A));
    // The fourth hex pair is the alpha: 80 is 128, hence 128 / 255, about 0.5. Letter case in the
    // digits makes no difference.
    EXPECT_EQ(Read<Color>("#ff000080"), Color::Hex(0xFF0000, 128.0f / 255));
    EXPECT_EQ(Read<std::vector<int>>("1, 2,3"), (std::vector<int>{1, 2, 3}));
    // List items lose the white space around them but keep what is inside, unlike the plain string
    // above, which keeps all of it.
    EXPECT_EQ(Read<std::vector<std::string>>(" a , b c "), (std::vector<std::string>{"a", "b c"}));
    EXPECT_EQ(Read<std::vector<Mood>>("Calm,Busy"), (std::vector<Mood>{Mood::Calm, Mood::Busy}));
    EXPECT_TRUE(Read<std::vector<int>>(" ").empty());
}

TEST(SceneValueTest, RejectsTextThatIsNotOfTheType) {
    const auto rejects = [](auto value, std::string_view text, std::string_view wanted) {
        try {
            ParseSceneValue(text, value);
            ADD_FAILURE() << "'" << text << "' was read";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(wanted)) << text;
        }
    };
    rejects(0, "1.5", "whole number");
    rejects(0, "", "whole number");
    rejects(0, "99999999999", "in range");
    // One past the largest unsigned char: it must be refused, not wrapped round to 0.
    rejects(static_cast<unsigned char>(0), "256", "in range");
    rejects(0.0f, "1,5", "a number");
    rejects(false, "yes", "true or false");
    rejects(false, "True", "true or false");
    rejects(Mood::Calm, "Angry", "one of Calm, Busy");
    rejects(Vec3{}, "1 2", "1 or 3 numbers");
    rejects(Vec3{}, "1 x 3", "a number");
    rejects(Color{}, "38305A", "#RRGGBB");
    rejects(Color{}, "#38305", "#RRGGBB");
    rejects(Color{}, "#38305G", "#RRGGBB");
    // A gap between commas is an item that fails to parse, while wholly blank text is an empty
    // list.
    rejects(std::vector<int>{}, "1,,2", "whole number");
}

}  // namespace
}  // namespace mw

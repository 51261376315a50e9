/*
 * Loads each picture in a fixed list of names through the texture library and checks that it
 * arrives at a usable size. GamePictures builds the names, some spelled out and some numbered in
 * loops, and the test walks them with an offscreen GL context alive and the resource root pointed
 * at the test content. The list is written by hand, so a picture newly named in the game is
 * covered only once it is added here. Where no context can be made, the test skips.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OffscreenGl.h"
#include "engine/core/Resources.h"
#include "engine/ui/TextureLibrary.h"
#include "engine/ui/UiTexture.h"

namespace mw {
namespace {

// Every picture that the game loads by path, as the build draws them into the content.
std::vector<std::string> GamePictures() {
    std::vector<std::string> names;
    // Joins prefix and name as they stand, so the prefix has to bring its own slash or underscore:
    // "Icons/RESOURCE_" and "WATER" give "Icons/RESOURCE_WATER".
    const auto add = [&](const std::string& prefix, std::initializer_list<const char*> list) {
        for (const char* name : list) names.push_back(prefix + name);
    };
    // Building operations, street element kinds and utilities: "Icons/" + the enum value's name.
    add("Icons/", {"HOTEL", "RESIDENTS", "PARKING", "ICECREAM", "DONUTS", "DRINKS", "STORE", "FIREDEP", "POLICEDEP",
                   "MEDICAL", "BANK", "OFFICE", "THEATER", "RESTAURANT", "UNKNOWN", "BARBER", "TRAINSTATION", "SANTA"});
    add("Icons/", {"PARKING_METER",
                   "PARKING_BUILDING",
                   "BUILDING",
                   "BUILDING_EXTENSION",
                   "DECORATION",
                   "VEGETATION",
                   "GRASS",
                   "ROAD",
                   "ROAD_DECORATION",
                   "STREETLIGHT",
                   "CAR",
                   "PAVEMENT",
                   "OTHER",
                   "STREETSIGN",
                   "FIREHYDRANT",
                   "TREE",
                   "FOUNTAIN",
                   "ARCH",
                   "BIKE_STAND",
                   "STATUE",
                   "BENCH",
                   "STANDALONE_BILLBOARD",
                   "RESOURCE_WATER",
                   "RESOURCE_ELECTRICITY",
                   "RESOURCE_GARBAGE",
                   "UNDEFINED",
                   "SPORTS",
                   "UMBRELLA",
                   "SWING"});
    // All of these but Icons/RESOURCE_UNDEFINED are already in the list above; a repeated name is
    // simply looked up and checked again.
    add("Icons/RESOURCE_", {"UNDEFINED", "ELECTRICITY", "WATER", "GARBAGE"});
    add("UI/", {"MarkerIconBg",
                "MarkerLock",
                "UI_Icon_Cash",
                "UI_Icon_Cash_Idle",
                "UI_Icon_Gem",
                "UI_Icon_SmileyUnhappy",
                "UI_Icon_SmileyNeutral",
                "UI_Icon_SmileyHappy",
                "UI_Icon_SmileyLaughing",
                "UI_Icon_Thermo1",
                "UI_Icon_Thermo2",
                "UI_Icon_Thermo3",
                "UI_Icon_Thermo4",
                "UI_Icon_Home",
                "UI_Icon_Umbrella",
                "UI_Icon_Suitcase",
                "UI_Icon_Store",
                "UI_Icon_Eat",
                "UI_Icon_Mirror",
                "UI_Icon_Defend",
                "UI_Icon_InvPotion",
                "UI_Icon_Fire",
                "UI_Icon_Curves",
                "UI_Icon_Stopwatch",
                "UI_Icon_Crown",
                "Status-Icon-Police",
                "Status-Icon-Health",
                "Status-Icon-Fire",
                "quennet_policeman",
                "quennet_doctor",
                "quennet_fireman",
                "quennet_electricity",
                "quennet_water",
                "quennet_garbage",
                "teaser_crime",
                "teaser_health",
                "teaser_fire",
                "quest09",
                "frame18",
                "quest32",
                "element01",
                "Logo",
                "AppIcon"});
    for (int i = 0; i < 6; ++i) names.push_back("UI/shop_item_" + std::to_string(i));
    // Only the first number runs, from UI/city_0_0 to UI/city_3_0.
    for (int city = 0; city < 4; ++city) names.push_back("UI/city_" + std::to_string(city) + "_0");
    add("Rewards/service_reward_",
        {"cap", "bus", "scoolbus", "tram", "train", "sailboat", "yacht", "policedep", "emergency", "firedep"});
    add("Quest/", {"marrowick", "marathon_square", "dog_square", "hat_square"});
    // The male pictures count from 1 to 9 and the female ones from 0 to 7, so the two loops can't
    // share their bounds.
    for (int i = 1; i <= 9; ++i) names.push_back("Quest/male_" + std::to_string(i));
    for (int i = 0; i <= 7; ++i) names.push_back("Quest/female_" + std::to_string(i));
    return names;
}

TEST(BuiltInPictures, EveryPictureTheGameNamesLoads) {
    test::OffscreenGl gl(16, 16);
    if (!gl.Ready()) GTEST_SKIP() << gl.Why();
    // Names are looked up under this root, so it has to be set before the first Get.
    Resources::SetRoot(MARROWICK_TEST_CONTENT);
    for (const std::string& name : GamePictures()) {
        // The try sits inside the loop so that a picture that throws is reported and the ones
        // after it are still checked.
        try {
            const auto texture = TextureLibrary::Get(name);
            EXPECT_GE(texture->Width(), 128) << name;
            EXPECT_GE(texture->Height(), 64) << name;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_TRUE(Resources::Exists("Icons/fluent-emoji-flat-LICENSE.txt")) << "the icons' licence goes with them";
    // Runs while gl is still in scope, so the library is emptied before the offscreen target goes
    // away.
    TextureLibrary::Clear();
}

}  // namespace
}  // namespace mw

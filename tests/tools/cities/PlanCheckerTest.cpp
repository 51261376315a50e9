#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "PlanChecker.h"
#include "PlanReader.h"
#include "SceneWriter.h"

namespace cities {
namespace {

std::string PlanText(int city) {
    std::ifstream in(std::string(MARROWICK_CITY_PLANS) + "/City_" + std::to_string(city) + ".plan");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first city's plan with one text replaced: a plan that is right but for one thing.
std::string Broken(const std::string& from, const std::string& to) {
    std::string text = PlanText(0);
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string Failure(const std::string& text) {
    try {
        PlanChecker::Check(PlanReader::Read(text, "City_0.plan"));
    } catch (const PlanError& e) {
        return e.what();
    }
    return "no failure";
}

TEST(PlanChecker, EveryCityPlanPassesAndMakesTheSameSceneEachTime) {
    for (int city = 0; city < 4; ++city) {
        const Plan plan = PlanReader::Read(PlanText(city), "plan");
        EXPECT_NO_THROW(PlanChecker::Check(plan)) << city;
        const std::string scene = SceneWriter::Write(plan);
        EXPECT_EQ(scene, SceneWriter::Write(PlanReader::Read(PlanText(city), "plan"))) << city;
        EXPECT_NE(scene.find("name=\"Terrain\""), std::string::npos) << city;
        EXPECT_NE(scene.find("<Object name=\"StatueMediator\" with=\"StatueMediator\""), std::string::npos) << city;
    }
}

struct BadPlan {
    const char* what;
    std::string from, to;
    std::string message;
};

TEST(PlanChecker, NamesTheCityTheObjectAndTheRuleOfTheFirstFault) {
    const BadPlan cases[] = {
        {"a uid twice", "building 1002 ", "building 1001 ", "building 1001: uids are distinct"},
        {"a uid of a street element taken by a building", "1100 STREETLIGHT", "1001 STREETLIGHT",
         "element 1001 STREETLIGHT: uids are distinct"},
        {"no positive uid", "building 1002 ", "building -3 ", "building -3: uids are positive"},
        {"too big for its level", "building 1001 RESIDENTS 0 5 5 a floors 4 size 21.5 21.5 19.5",
         "building 1001 RESIDENTS 0 5 5 a floors 4 size 21.5 40 19.5", "a volume of 16000 at level 1"},
        {"wider than its lot", "size 21.5 21.5 19.5", "size 30 10 19.5", "fits its 22 m lot"},
        {"a seasonal building", "building 1004 STORE 0", "building 1004 SANTA 0", "'SANTA' is no operation"},
        {"a department in the tutorial", "building 1004 STORE 0", "building 1004 FIREDEP 0",
         "departments stand at levels 3 to 5 and 6 to 8"},
        {"two police stations in one band", "3001 RESIDENTS 4", "3001 POLICEDEP 1", "one POLICEDEP at levels 3 to 5"},
        {"a kind without a button", "1100 STREETLIGHT", "1100 CAR", "kinds in the street menu"},
        {"a structure of the wrong name", "1902 Deco_Electrical_", "1902 Trash_Container", "named after its kind"},
        {"an initial structure outside district 1", "2902 ElectricalSolarpanels", "2902 EWarehouse",
         "free initial structures stand in district 1"},
        {"no initial structure for a utility", "1904 GGarage", "1904 GWarehouse",
         "one free initial structure for garbage"},
        {"a lot used twice", "park 5 5 b", "park 5 5 a", "lot 5 5 a holds one thing"},
        {"a building outside its district", "building 1001 RESIDENTS 0 5 5 a", "building 1001 RESIDENTS 0 5 4 a",
         "block 5 4 belongs to its district"},
        {"a camera that looks elsewhere", "camera 781 150 138", "camera 481 150 138", "lies under the start view"},
        {"a tutorial with two benches", "1611 BENCH 1612 TREE 1613 BENCH", "1611 TREE 1612 TREE 1613 TREE",
         "has 3 to 6 benches"},
        {"an unknown extension", "ext Antenna_ Water_Tank_ Mailbox_", "ext Chimney_", "'Chimney_' is no extension"},
        {"five extensions", "ext Antenna_ Water_Tank_ Mailbox_",
         "ext Antenna_ Water_Tank_ Mailbox_ Skylight_ Billboard_", "at most 4 extensions"},
        {"a level twice", "district 2000 2 ", "district 2000 1 ", "one district a level"},
        {"a word out of place", "floors 4 size", "floors four size", "the floors is not a whole number: 'four'"},
        {"a stop without a transit name", "transit 6 5 Road_1S_BusStop", "transit 6 5 Bus_Stop",
         "Bus_Stop: a transit road piece's name holds a transit name"},
        {"an unknown statement", "shore n 305", "beach n 305", "unknown statement 'beach'"},
    };
    for (const auto& c : cases) {
        const std::string message = Failure(Broken(c.from, c.to));
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << c.what;
        EXPECT_TRUE(message.starts_with("City_0") || message.starts_with("City_0.plan:")) << c.what << ": " << message;
    }
}

TEST(PlanChecker, AskForTheCountsOfACity) {
    std::string text = PlanText(0);
    // Without its last district the city has too few districts.
    text = text.substr(0, text.rfind("\ndistrict "));
    EXPECT_NE(Failure(text).find("at least 11 districts"), std::string::npos) << Failure(text);
}

}  // namespace
}  // namespace cities

/*
 * Reads the real city plans, which must pass, and then damaged copies of them, which must fail
 * with a message that names the fault. Text goes through PlanReader to a Plan, then to
 * PlanChecker, and the accepted plans also go to SceneWriter, whose output is searched for what
 * the plan lays out. The damage is done to the text by replacing exact words, so the cases depend
 * on the wording of the plan files: an edit there can leave a case with nothing to replace, which
 * Broken reports. Traffic is checked apart from the plan, with good traffic altered in one respect
 * at a time.
 */
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Lanes.h"
#include "Layout.h"
#include "PlanChecker.h"
#include "PlanReader.h"
#include "SceneWriter.h"
#include "Streets.h"

namespace cities {
namespace {

std::string PlanText(int city) {
    // The folder comes from the build as a string literal. A file that does not open gives an
    // empty text here, and the failure shows up in whichever test uses it.
    std::ifstream in(std::string(MARROWICK_CITY_PLANS) + "/City_" + std::to_string(city) + ".plan");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first city's plan with one text replaced: a plan that is right but for one thing.
std::string Broken(const std::string& from, const std::string& to) {
    std::string text = PlanText(0);
    const auto at = text.find(from);
    // A missing text is reported but the unchanged plan is still returned, since ASSERT cannot
    // leave a function that returns a value. The first occurrence alone is replaced, so the text
    // has to be long enough to hit the right place.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string Failure(const std::string& text) {
    // Errors of the reader and of the checker both arrive as PlanError, so a case need not say
    // which of the two finds it. Another kind of exception passes through and fails the test.
    try {
        PlanChecker::Check(PlanReader::Read(text, "City_0.plan"));
    } catch (const PlanError& e) {
        return e.what();
    }
    // The tests compare with this exact text to say that a plan was accepted.
    return "no failure";
}

TEST(PlanChecker, EveryCityPlanPassesAndMakesTheSameSceneEachTime) {
    for (int city = 0; city < 4; ++city) {
        const Plan plan = PlanReader::Read(PlanText(city), "plan");
        EXPECT_NO_THROW(PlanChecker::Check(plan)) << city;
        const std::string scene = SceneWriter::Write(plan);
        // The plan is read again from its file, so an order that changes from one reading to the
        // next would show up as well as one that changes in the writing.
        EXPECT_EQ(scene, SceneWriter::Write(PlanReader::Read(PlanText(city), "plan"))) << city;
        EXPECT_NE(scene.find("name=\"Terrain\""), std::string::npos) << city;
        EXPECT_NE(scene.find("<Object name=\"StatueMediator\" with=\"StatueMediator\""), std::string::npos) << city;
    }
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    // Moves on by one character and not by the length of the match, so overlapping matches count:
    // "aa" is found twice in "aaa". The tag texts searched for here do not overlap themselves.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(PlanChecker, EachCityHoldsWhatItsPlanLaysOut) {
    const auto scene = [](int city) { return SceneWriter::Write(PlanReader::Read(PlanText(city), "plan")); };
    const std::string first = scene(0), tram = scene(2), river = scene(3);
    // The stop that taps is still a road piece with its collider, and the quests find the poles by district.
    EXPECT_NE(first.find("name=\"Road_1S_BusStop\" position"), std::string::npos);
    EXPECT_NE(first.find("questCablePoles=\"#p1700, #p1701\""), std::string::npos);
    // Twelve districts with two poles each make 24.
    EXPECT_EQ(Count(first, "mesh=\"street/Cable_Pole\""), 12u * 2) << "two poles in every district";
    EXPECT_NE(first.find("with=\"CablePole\" cableUid=\"12701\""), std::string::npos);
    EXPECT_GT(Count(first, "mesh=\"ground/Median\""), 40u);
    EXPECT_GT(Count(first, "mesh=\"ground/Paving\""), 50u);
    // A built supply structure can be tapped; the other street elements cannot.
    const size_t supplies = Count(first, "type=\"RESOURCE_");
    EXPECT_GT(supplies, 0u);
    // The collider comes after a MeshRenderer in some elements and directly after StreetElement in
    // others. The two patterns exclude each other, so their counts can be added, and the sum must
    // equal the supply structures: one collider more would make another element tappable.
    EXPECT_EQ(Count(first, "StreetElement MeshRenderer BoxCollider\"") + Count(first, "\"StreetElement BoxCollider\""),
              supplies);
    // The tram runs the whole width of the quarter, stops at its shelter, and the stop keeps its name.
    EXPECT_GE(Count(tram, "mesh=\"ground/Tram_Track\""), 10u * 5);
    EXPECT_EQ(Count(tram, "mesh=\"ground/Tram_Stop\""), 1u);
    EXPECT_NE(tram.find("name=\"StreetBigITramStation\""), std::string::npos);
    // Nine roads cross the river on bridges; at each of two stations a platform of two lengths runs by each track.
    EXPECT_EQ(Count(river, "mesh=\"ground/Bridge\""), 9u);
    EXPECT_EQ(Count(river, "mesh=\"ground/Platform\""), 2u * 2 * 2);
    EXPECT_GT(Count(river, "mesh=\"ground/Pier\""), 4u);
}

struct BadPlan {
    // Names the case when it fails and plays no part in the check.
    const char* what;
    // The text to find in the first city's plan, with what takes its place.
    std::string from, to;
    // A part of the expected message, enough to tell the rule from its neighbours.
    std::string message;
};

TEST(PlanChecker, NamesTheCityTheObjectAndTheRuleOfTheFirstFault) {
    // Each case is meant to break one rule and to keep the earlier ones, or another message comes
    // first. Making the building 40 high takes its volume from 21.5 * 21.5 * 19.5, about 9014, to
    // 16770, over the 16000 of level 1. Flags 28 are 16 + 8 + 4, while 7 brings in the bits 1 and
    // 2. The diagonal from 0 1 to 3 5 goes 3 by 4 and is off 45 degrees; the one to 4 5 goes 4 by
    // 4, keeps the angle and so reaches the rule about districts.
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
        {"utility flags on bits the game does not read", "flags 28", "flags 7", "its utility flags 7 are made of"},
        {"no utility at all", "flags 28", "flags 0", "its utility flags 0 are made of"},
        {"five extensions", "ext Antenna_ Water_Tank_ Mailbox_",
         "ext Antenna_ Water_Tank_ Mailbox_ Skylight_ Billboard_", "at most 4 extensions"},
        {"a level twice", "district 2000 2 ", "district 2000 1 ", "one district a level"},
        {"a word out of place", "floors 4 size", "floors four size", "the floors is not a whole number: 'four'"},
        {"a stop without a transit name", "transit 6 5 Road_1S_BusStop", "transit 6 5 Bus_Stop",
         "Bus_Stop: a transit road piece's name holds a transit name"},
        {"an unknown statement", "shore n 305", "beach n 305", "unknown statement 'beach'"},
        {"a line on no axis", "avenue x 8", "avenue y 8", "'y' is no axis: use x or z"},
        {"a closed street on no side", "closed 7 5 w", "closed 7 5 up", "'up' is no side"},
        {"a grid line widened twice", "avenue x 8", "avenue x 8\nriver x 8", "river x 8: a grid line is widened once"},
        {"an avenue off the grid", "avenue x 8", "avenue x 11", "its grid line is 0 to 10"},
        {"a station beside no block", "avenue x 8", "railway x 8 stations 2 9",
         "a station stands beside a block 0 to 8"},
        {"a plaza in a district", "plaza 4 7", "plaza 5 5", "plaza 5 5: a plaza lies outside the districts"},
        {"a closed street at the bus stop", "closed 7 5 w", "closed 6 5 s", "holds no stop and no tram"},
        {"a tram stop off the tracks", "transit 6 5 Road_1S_BusStop", "transit 6 5 StreetBigITramStation",
         "a tram stop lies on the tram line"},
        {"tram tracks off the grid", "plaza 8 3", "plaza 8 3\ntram z 4 0 10", "tram z 4: its tracks lie on the grid"},
        {"a building facing the sea", "shore n 305", "shore n 235", "its entrance meets a road or a paved street"},
        {"a diagonal off 45 degrees", "diagonal 0 1 3 4", "diagonal 0 1 3 5", "runs at 45 degrees to the grid"},
        {"a diagonal through a district", "diagonal 0 1 3 4", "diagonal 0 1 4 5",
         "a diagonal crosses no district, but block 3 4 is one's"},
        {"a diagonal across the boulevard", "diagonal 0 1 3 4", "diagonal 7 0 9 2", "a diagonal crosses no wide line"},
        {"three poles on a side", "poles 5 5 s  1700 1701", "poles 5 5 s  1700 1701 1702", "at most 2 cable poles"},
        {"a pole with a building's uid", "poles 5 5 s  1700 1701", "poles 5 5 s  1700 1001", "uids are distinct"},
        {"poles outside their district", "poles 5 5 s", "poles 5 4 s", "block 5 4 belongs to its district"},
        {"a district past level 3 without poles", "poles 6 7 s  6700 6701", "",
         "Baker_Street: a district from level 4 has cable poles"},
        {"a district past level 3 without a hydrant", "6100 FIREHYDRANT", "6100 TREE",
         "Baker_Street: a district from level 4 has a fire hydrant"},
    };
    for (const auto& c : cases) {
        // Every case starts from a fresh copy of the plan text, so damage does not add up.
        const std::string message = Failure(Broken(c.from, c.to));
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << c.what;
        EXPECT_TRUE(message.starts_with("City_0") || message.starts_with("City_0.plan:")) << c.what << ": " << message;
    }
}

TEST(PlanChecker, AskForTheCountsOfACity) {
    // Each cut takes away the last line that starts with "district" and all that follows it.
    // Twelve districts become ten, one short of the 11 asked for.
    std::string text = PlanText(0);
    // Without its last two districts the city has too few districts.
    for (int i = 0; i < 2; ++i) text = text.substr(0, text.rfind("\ndistrict "));
    EXPECT_NE(Failure(text).find("at least 11 districts"), std::string::npos) << Failure(text);

    // Without its cable poles the first city gives the electricity quests nothing to mend.
    std::string unwired;
    // Copies the plan line by line and leaves out the lines of poles. A single replacement as in
    // Broken would take away just one of them.
    std::istringstream lines(PlanText(0));
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("poles ")) unwired += line + "\n";
    EXPECT_NE(Failure(unwired).find("at least 4 cable poles"), std::string::npos) << Failure(unwired);

    // A city where no building needs water leaves its water structures idle.
    std::string dry;
    std::istringstream plan(PlanText(0));
    for (std::string line; std::getline(plan, line);) {
        // Water is the bit of 8: taking it off turns 12 into 4, 24 into 16 and 28 into 20, and the
        // other utilities stay as they were. The 8 in the replace call is something else, the
        // length of a text such as "flags 12". None of the new values is one that a later pair
        // looks for, so a line is changed once.
        for (const auto& [wet, dried] :
             {std::pair{"flags 12", "flags 4"}, {"flags 24", "flags 16"}, {"flags 28", "flags 20"}})
            if (const auto at = line.find(wet); at != std::string::npos) line.replace(at, 8, dried);
        dry += line + "\n";
    }
    // The count in the message shows that the replacements reached all the buildings: one left
    // with water would make it 1 of 130.
    EXPECT_NE(Failure(dry).find("a third of the buildings use water, not 0 of 130"), std::string::npos) << Failure(dry);
}

TEST(PlanChecker, KeepsTheRoadsOneNetwork) {
    // Closing the four ways out of the south-east corner leaves three junctions that no car reaches.
    const std::string cut = Broken("plaza 8 3", "plaza 8 3\nclosed 8 0 s\nclosed 9 0 w\nclosed 9 1 e\nclosed 9 1 s");
    EXPECT_NE(Failure(cut).find("the roads form one network"), std::string::npos) << Failure(cut);
    // Three of them closed, the corner still hangs on by the fourth.
    const std::string narrow = Broken("plaza 8 3", "plaza 8 3\nclosed 8 0 s\nclosed 9 0 w\nclosed 9 1 e");
    // Also shows that the three closings are allowed in themselves, so the failure above comes
    // from the fourth cutting the corner off.
    EXPECT_EQ(Failure(narrow), "no failure");
    // A diagonal road is a way out too: from the corner across block 9 0 to the junction of lines 9 and 1.
    const std::string bypass = Broken("plaza 8 3",
                                      "plaza 8 3\nclosed 8 0 s\nclosed 9 0 w\nclosed 9 1 e\nclosed 9 1 s\n"
                                      "diagonal 10 0 9 1");
    // All four streets are closed as in the first case, so it is the diagonal alone that joins the
    // corner to the rest.
    EXPECT_EQ(Failure(bypass), "no failure");
}

// What breaks the traffic: a train whose timetable stops it off the platforms, a new city whose first lane cannot
// open, a helipad that no flight starts from, a road that no building opens.
TEST(PlanChecker, RefusesTrafficThatCannotRun) {
    std::string oneStation = PlanText(3);
    // The 12 is the length of "stations 2 7". Taking out the station at 2 removes its platforms,
    // but the train's timetable goes by the lane's name and still stops there.
    oneStation.replace(oneStation.find("stations 2 7"), 12, "stations 7");
    const std::string train = Failure(oneStation);
    EXPECT_NE(train.find("railway z 8: the timetable of Spline10_Train stops it at 0.99795 by a platform"),
              std::string::npos)
        << train;

    const Plan plan = PlanReader::Read(PlanText(0), "City_0.plan");
    // Checks altered traffic against the unaltered plan, so whatever it reports comes from the
    // traffic. Calling CheckTraffic directly is needed because traffic made from this plan would
    // pass.
    const auto failure = [&](const Traffic& traffic) {
        try {
            PlanChecker::CheckTraffic(plan, traffic);
        } catch (const PlanError& e) {
            return std::string(e.what());
        }
        return std::string("no failure");
    };
    const Traffic traffic = Lanes::Make(plan);
    // The starting point has to pass, or the failures below would prove nothing.
    EXPECT_EQ(failure(traffic), "no failure");

    Traffic waiting = traffic;
    // Gives a need to the lanes that had none, so no road is left that is open from the start.
    for (auto& lane : waiting.lanes)
        if (lane.needs.empty()) lane.needs.push_back(1001);
    EXPECT_NE(failure(waiting).find("the plan: a road that waits for nothing lies nearest to an initial supply"),
              std::string::npos)
        << failure(waiting);

    Traffic grounded = traffic;
    // Takes out the second flight, so its pad has to look to a flight that belongs to another.
    // This needs a city with at least two flights.
    grounded.flights.erase(grounded.flights.begin() + 1);
    EXPECT_NE(failure(grounded).find("its helipad has a flight of its own"), std::string::npos) << failure(grounded);

    Traffic stray = traffic;
    // Copying a real lane keeps its other fields valid. The name makes it a road, which the rule
    // about buildings applies to, and the spline puts it some 5000 m out, where another lane is
    // nearer to every building.
    TrafficPath far = stray.lanes.back();
    far.name = "Spline_Road_99";
    far.spline = mw::BezierSpline(
        {{{5000, 0, 5000}, {5000, 0, 5000}, {5000, 0, 5010}}, {{5000, 0, 5030}, {5000, 0, 5020}, {5000, 0, 5030}}});
    stray.lanes.push_back(far);
    EXPECT_NE(failure(stray).find("Spline_Road_99: a building lies nearest to one of its control points"),
              std::string::npos)
        << failure(stray);
}

TEST(PlanChecker, WideLinesPushTheBlocksBeyondThemOut) {
    const Plan plan = PlanReader::Read(PlanText(3), "plan");
    // The river on line 5 and the railway on line 8 add 50 and 40 m.
    EXPECT_FLOAT_EQ(Layout::BlockCorner(plan, {0, 4}).z, 110 + 4 * 60);
    EXPECT_FLOAT_EQ(Layout::BlockCorner(plan, {0, 5}).z, 110 + 5 * 60 + 50);
    EXPECT_FLOAT_EQ(Layout::BlockCorner(plan, {0, 8}).z, 110 + 8 * 60 + 90);
    const Streets streets(plan);
    const auto count = [&](RoadPiece::Kind kind) {
        return std::count_if(streets.pieces().begin(), streets.pieces().end(),
                             [&](const RoadPiece& p) { return p.kind == kind; });
    };
    // Every road along z crosses the river on a bridge and the railway on a level crossing.
    EXPECT_EQ(count(RoadPiece::Kind::Bridge), plan.columns + 1);
    EXPECT_EQ(count(RoadPiece::Kind::Rails), plan.columns + 1);
}

}  // namespace
}  // namespace cities

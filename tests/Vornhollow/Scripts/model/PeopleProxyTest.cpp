/*
 * Exercises the registry of people from template name to removal. A PeopleData takes its type and
 * sex from the name of its template, AddPerson registers it under its uid, and sayings, names,
 * donations and hats are then asked for by that uid. The fixture resets the game, fixes the random
 * seed and loads a small English text table, so a text that is missing there shows up as its
 * bracketed key. Templates and hats are handed in separately and outlive a reset, while the people
 * do not.
 */
#include <gtest/gtest.h>

#include "Vornhollow/GameReset.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/vo/PeopleTypeUtil.h"
#include "Vornhollow/Scripts/view/people/Profession.h"
#include "engine/core/Random.h"
#include "engine/core/Translations.h"
#include "engine/scene/GameObject.h"

// The walking inhabitants: who a template makes, the registry, the names and sayings handed out, donations and hats.
namespace Vornhollow {
namespace {

using enum PeopleType;

/// Stands for the figure's presentation, which the registry knows by its name only.
class FakePresentation : public mw::Component {
public:
    // SetAllPresentationTemplates accepts a figure that has a component of this name and reports
    // one that lacks it.
    std::string_view TypeName() const override { return "PeoplePresentation"; }
};

class People : public testing::Test {
protected:
    void SetUp() override {
        test::ResetGame();
        // A fixed seed makes the drawn names and sayings the same on each run.
        mw::Random::Shared().Seed(11);
        auto& texts = mw::Translations::Get();
        texts.Clear();
        std::string names;
        // Each entry ends with a comma and a space, so the list can run straight into the saying
        // that follows it in the JSON. There are male names only, which is why the name case uses
        // an M_ template.
        for (int i = 0; i < 20; ++i)
            names += R"("male_)" + std::to_string(i) + R"(": "Ned )" + std::to_string(i) + "\", ";
        texts.Add("en", R"({"People": {)" + names + R"("Bench_saying_0": "Where do I sit?",
            "minion_builder_saying": "Hammer time", "santa": "Santa"},
            "Quest": {"profession_police": "Police officer"}})",
                  "test");
        texts.SetLanguage("en");
    }
    // The text table is global like the proxy, so it is emptied here before the next case can see
    // it.
    void TearDown() override {
        mw::Translations::Get().Clear();
        test::ResetGame();
    }

    /// A registered person made from a template of that name.
    std::shared_ptr<PeopleData> Walker(const std::string& presClass) {
        // Creating the data does not register it; AddPerson does, and the lookups by uid depend on
        // that.
        auto pd = PeopleProxy::GetNewPeopleData(presClass);
        people.AddPerson(pd);
        return pd;
    }
    mw::GameObject& Template(const std::string& name, bool presented = true) {
        auto& figure = mw::GameObject::Create(name);
        if (presented) figure.AddComponent<FakePresentation>();
        return figure;
    }
    // The text table has no random sayings, so the lookup returns the key in brackets. That makes
    // a random pick recognisable without knowing its number.
    static bool IsRandomSaying(const std::string& text) { return text.starts_with("[People/random_saying_"); }

    PeopleProxy& people = PeopleProxy::instance();
};

TEST(PeopleTypes, TheTemplateNameTellsTheTypeAndTheSex) {
    struct Case {
        const char* name;
        PeopleType type;
        bool male;
    };
    // The prefix M_ or F_ decides the sex, even for the nun. The more telling part of the name
    // wins, so M_civilian_santa_01 is SANTA, and a name that matches nothing becomes CIVIL.
    for (const Case& c : {
             Case{"M_civilian_santa_01", SANTA, true},
             Case{"F_police_worker", POLICE, false},
             Case{"M_minionWork_01", MINION_BUILDER, true},
             Case{"M_minionFarm_01", MINION_GARDENER, true},
             Case{"F_nurse_02", NURSE, false},
             Case{"M_nun", NUN, true},
             Case{"F_marathon", MARATHONRUNNER, false},
             Case{"M_somebody", CIVIL, true},
         }) {
        const PeopleData pd(c.name, std::nullopt);
        EXPECT_EQ(pd.peopleType, c.type) << c.name;
        EXPECT_EQ(pd.isMale, c.male) << c.name;
    }
}

TEST_F(People, RegistersEachUidOnceAndRemovesOnlyTheRegistered) {
    LogCapture log;
    auto doctor = Walker("M_doctor");
    const int uid = doctor->peopleUid();
    EXPECT_GT(uid, 0);
    EXPECT_EQ(doctor->peopleUid(), uid) << "drawn once";
    // Walker has registered the doctor already, so this is a duplicate. Like the null after it, it
    // is logged and changes nothing: the count below is 2 doctors, not 3.
    people.AddPerson(doctor);
    people.AddPerson(nullptr);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"PeopleProxy EXISTING PEOPLE ID " + std::to_string(uid),
                                                    "PeopleProxy null passed"}));
    Walker("F_doctor");
    Walker("M_police");
    EXPECT_EQ(people.GetTotalPeopleByType(DOCTOR), 2);
    EXPECT_EQ(people.GetPeopleDataByType(DOCTOR), doctor);
    // One match among the listed types is enough: there is no nun, but there is a police officer.
    EXPECT_TRUE(people.HasPeopleByType(std::vector{NUN, POLICE}));
    EXPECT_FALSE(people.HasPeopleByType(PeopleTypeUtil::MinionTypes));

    std::vector<std::shared_ptr<PeopleData>> removed;
    people.StartListening(PeopleProxy::EVENT_REMOVE_PEOPLE,
                          [&](const EventData& ed) { removed.push_back(ed.DataRecord<PeopleData>()); });
    // Clears the two errors from the registration, so the next check sees the failed removal
    // alone.
    log.errors.clear();
    EXPECT_FALSE(people.RemovePeople(uid + 1));
    EXPECT_EQ(log.errors, std::vector<std::string>{"Can't find people data to delete."});
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(people.RemovePerson(doctor));
    EXPECT_FALSE(people.RemovePerson(uid)) << "already gone";
    // Compares shared pointers, so the event must carry the very record that was registered. The
    // two failed removals add nothing.
    EXPECT_EQ(removed, std::vector{doctor});
    EXPECT_EQ(people.GetPeopleData(uid), nullptr);
    EXPECT_EQ(people.GetTotalPeopleByType(DOCTOR), 1);
}

TEST_F(People, EveryOtherNewSayingSpeaksOfWhatTheCityLacks) {
    people.missingBuildingOrStreetElementName = "Bench";
    // Having a saying counts as a turn, and even turns speak of the lack: walker 0 gets the bench
    // text at count 0, walker 1 a random one at count 1, walker 2 the bench again at count 2.
    // Registering alone moves nothing.
    std::vector<std::shared_ptr<PeopleData>> walkers{Walker("M_a"), Walker("F_b"), Walker("M_c")};
    const auto first = people.GetPeopleSaying(walkers[0]->peopleUid());
    EXPECT_EQ(first, "Where do I sit?") << "no numbered saying: the first one of the kind";
    EXPECT_EQ(people.GetPeopleSaying(walkers[0]->peopleUid()), first) << "kept, and the count stays";
    EXPECT_TRUE(IsRandomSaying(*people.GetPeopleSaying(walkers[1]->peopleUid())));
    const auto builder = Walker("M_minionWork");
    EXPECT_EQ(people.GetPeopleSaying(builder->peopleUid()), "Hammer time");
    EXPECT_EQ(people.GetPeopleSaying(walkers[2]->peopleUid()), "Where do I sit?") << "minions move no count";
    // Three walkers drew a saying for the first time; the repeated question and the builder are
    // not counted.
    EXPECT_EQ(people.peopleSayingCounter, 3);
    EXPECT_EQ(people.GetPeopleSaying(-5), std::nullopt);
}

TEST_F(People, ALackWithoutAnySayingFallsBackToARandomOne) {
    people.missingBuildingOrStreetElementName = "Fountain";
    const auto pd = Walker("M_a");
    LogCapture log;
    EXPECT_TRUE(IsRandomSaying(*people.GetPeopleSaying(pd->peopleUid())));
    // Exactly one error: the missing fountain text is reported, while the random text, absent here
    // too, is not. The assertion also guards the index below.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.errors[0].starts_with("no saying found for key People/Fountain_saying_"));
}

TEST_F(People, NamesAndProfessionsAreForTheRegisteredOnly) {
    EXPECT_EQ(people.GetPeopleName(3), std::nullopt);
    EXPECT_EQ(people.GetPeopleProfession(3), std::nullopt);
    const auto pd = Walker("M_police_01");
    const auto name = people.GetPeopleName(pd->peopleUid());
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->starts_with("Ned ")) << *name;
    EXPECT_EQ(people.GetPeopleName(pd->peopleUid()), name) << "kept for the person";
    // Police comes from the Quest texts, Santa from the People texts; both need the entries made
    // in SetUp.
    EXPECT_EQ(people.GetPeopleProfession(pd->peopleUid()), "Police officer");
    EXPECT_EQ(PeopleProxy::GetPeopleProfessionByType(SANTA), "Santa");
    EXPECT_EQ(PeopleProxy::GetPeopleProfessionByType(UNDEFINED), std::nullopt);
}

TEST_F(People, ADonationReplacesTheSayingAndComesOncePerPerson) {
    const auto pd = Walker("F_a");
    const int uid = pd->peopleUid();
    // Drawn before the donation, so that the saying has something to replace.
    const auto before = people.GetPeopleSaying(uid);
    int received = 0;
    people.StartListening(PeopleProxy::EVENT_DONATION_RECEIVED, [&](const EventData&) { ++received; });
    DonationValue dv;
    dv.peopleUid = uid;
    dv.type = DonationType::BIG;
    EXPECT_TRUE(people.ReceiveDonation(dv));
    const auto after = people.GetPeopleSaying(uid);
    EXPECT_NE(after, before);
    EXPECT_TRUE(after->starts_with("[People/found_big_cash_saying_")) << *after;
    // The second gift differs in type, so an overwrite would show: the record must still say BIG
    // and the event count must stay at 1.
    dv.type = DonationType::SMALL;
    EXPECT_FALSE(people.ReceiveDonation(dv));
    EXPECT_EQ(people.GetPeopleSaying(uid), after);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(people.GetReceivedDonation(uid)->type, DonationType::BIG);

    people.ReadData(2);
    EXPECT_FALSE(people.GetReceivedDonation(uid)) << "a new city forgets who gave";
    // The same uid may give again after the load, this time with the SMALL value left in dv.
    EXPECT_TRUE(people.ReceiveDonation(dv));
}

TEST_F(People, HatsGoOnlyToTheRegistered) {
    EXPECT_EQ(people.GetRandHatPres(), std::nullopt);
    auto& viking = mw::GameObject::Create("m_VikingHelmet01");
    // With a single hat in the list, the random draw can only return this one.
    people.SetHatData({{"m_VikingHelmet01", 0.16f, 0.16f, viking}});
    EXPECT_EQ(people.GetRandHatPres()->name, "m_VikingHelmet01");
    const auto pd = Walker("M_a");
    std::vector<std::string> events;
    for (const auto* name : {&PeopleProxy::EVENT_SPAWN_HAT, &PeopleProxy::EVENT_REMOVE_HAT})
        people.StartListening(
            *name, [&, name](const EventData& ed) { events.push_back(*name + " " + std::to_string(ed.DataInt())); });
    people.SpawnHat(pd->peopleUid() + 1, "m_VikingHelmet01");
    EXPECT_TRUE(events.empty());
    people.SpawnHat(pd->peopleUid(), "m_VikingHelmet01");
    ASSERT_TRUE(pd->hatData);
    // The hat is asked for by name, and the person ends up with the object registered under that
    // name in SetHatData.
    EXPECT_EQ(pd->hatData->hatTemplate, &viking);
    people.RemoveHat(pd->peopleUid());
    EXPECT_FALSE(pd->hatData);
    const std::string uid = std::to_string(pd->peopleUid());
    EXPECT_EQ(events, (std::vector<std::string>{"EVENT_SPAWN_HAT " + uid, "EVENT_REMOVE_HAT " + uid}));
}

TEST_F(People, TemplatesAreFoundByTypeProfessionAndName) {
    auto& medic = Template("F_doctor_01");
    // The profession lookup goes by this component, while the type lookup goes by the name of the
    // object.
    medic.AddComponent<Profession>().AssignedProfession = BuildingOperation::MEDICAL;
    auto& builder = Template("M_minionWork_01");
    LogCapture log;
    people.SetAllPresentationTemplates({&medic, &builder, &Template("M_civilian_bare", false)});
    EXPECT_EQ(log.errors, std::vector<std::string>{"PeopleProxy template without PeoplePresentation: M_civilian_bare"});
    EXPECT_EQ(people.GetPeopleTemplateByType(DOCTOR), &medic);
    EXPECT_EQ(people.GetPeopleTemplateByMinionType(MinionType::BUILDER), &builder);
    EXPECT_EQ(people.GetPeopleTemplateByProfession(BuildingOperation::MEDICAL), &medic);
    EXPECT_EQ(people.GetPeopleTemplateByPresClass("M_minionWork_01"), &builder);
    log.errors.clear();
    // The one civilian template was rejected above for lacking its presentation, so this lookup
    // finds nothing and logs it.
    EXPECT_FALSE(people.GetPeopleTemplateByType(CIVIL));
    EXPECT_FALSE(people.GetPeopleTemplateByProfession(BuildingOperation::FIREDEP));
    // An undefined minion type returns nothing as well but logs nothing, so the list below has two
    // entries for three failed lookups.
    EXPECT_FALSE(people.GetPeopleTemplateByMinionType(MinionType::UNDEFINED));
    EXPECT_EQ(log.errors, (std::vector<std::string>{"PeopleProxy no template for people type CIVIL",
                                                    "PeopleProxy no template for profession FIREDEP"}));
}

TEST_F(People, EachStartUpSetsTheTemplatesAnew) {
    auto& medic = Template("F_doctor_01");
    people.SetAllPresentationTemplates({&medic});
    people.SetAllPresentationTemplates({&medic});
    // Setting the same list twice must not double the entry; the templates are replaced, not
    // appended.
    EXPECT_EQ(people.type2Templates[DOCTOR].size(), 1u);
    auto& nextCitysMedic = Template("F_doctor_02");
    people.SetAllPresentationTemplates({&nextCitysMedic});
    // The earlier template is gone too, so no pointer to a former city's figure stays in the map.
    EXPECT_EQ(people.type2Templates[DOCTOR], std::vector<PeopleProxy::PeopleTemplate>{&nextCitysMedic});
}

TEST_F(People, AResetTakesThePeopleAndKeepsWhatTheSceneGave) {
    auto& medic = Template("F_doctor_01");
    people.SetAllPresentationTemplates({&medic});
    people.SetHatData({{"m_Paperbag01", 0.16f, 0.19f, {}}});
    people.MaxCivilians = 30;
    people.SetAdditionalTypeToSpawn(BANDIT);
    const auto pd = Walker("F_doctor_01");
    auto& figure = mw::GameObject::Create("F_doctor_01(Clone)");
    // Gives the person a figure in the scene, which Reset has to mark for destruction along with
    // dropping the record.
    pd->presTransform = &figure;
    // The name itself does not matter; the call fills returnedNames, so that finding it empty
    // afterwards means something.
    people.GetPeopleName(pd->peopleUid());
    people.Reset();
    EXPECT_TRUE(figure.destroying());
    EXPECT_TRUE(people.peopleData.empty());
    EXPECT_TRUE(people.returnedNames.empty());
    EXPECT_EQ(people.additionalTypeToSpawn, UNDEFINED);
    EXPECT_EQ(people.GetPeopleTemplateByType(DOCTOR), &medic);
    EXPECT_EQ(people.hatList.size(), 1u);
    EXPECT_EQ(people.MaxCivilians, 30);
}

}  // namespace
}  // namespace Vornhollow

/*
 * Checks four street quests, on cable poles, fire hydrants, smelly trash and hidden clothes,
 * together with the trash lid that two of them move. The fixture extends the quest city with
 * further districts and puts street objects straight into the district lists from which the quests
 * gather their targets. Enabling a quest turns the gathered objects into tasks and tappable spots;
 * a tap is simulated by completing the matching task, after which the quest removes the spot and
 * repairs or reveals the object. Resumed quests must follow the uids in their saved tasks, because
 * a new gathering may pick other objects.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/vo/ParticleData.h"
#include "Vornhollow/Scripts/view/common/map/CablePole.h"
#include "Vornhollow/Scripts/view/common/map/TrashContainer.h"
#include "Vornhollow/Scripts/view/quest/QuestCityFixture.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/quest/all/QuestElectricity.h"
#include "Vornhollow/Scripts/view/quest/all/QuestFirehydrant.h"
#include "Vornhollow/Scripts/view/quest/all/QuestNakedPeople.h"
#include "Vornhollow/Scripts/view/quest/all/QuestStinkyTrash.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {
namespace {

// Euler angles read back between 0 and 360, so the upper half is folded to negative values: 310
// becomes -50 and 280 becomes -80. Without this a slightly negative lid would compare as almost a
// full turn.
float LidAngle(const TrashContainer& container) {
    const float x = container.trashLid->transform().localEulerAngles().x;
    return x > 180 ? x - 360 : x;
}

/// The quest city with three more districts, at levels 4 to 6, every district unlocked; street objects are added to
/// the district lists the quests read.
class StreetQuests : public QuestCityTest {
protected:
    void SetUp() override {
        QuestCityTest::SetUp();
        fourth = &AddDistrict("Lantern_Lane", 4, 4, {});
        fifth = &AddDistrict("Market_Cross", 5, 5, {});
        sixth = &AddDistrict("Baker_Street", 6, 6, {});
        // All six districts are loaded as one list before uids 2 to 6 are unlocked. The quests
        // gather from these districts, so a test that adds objects to one of them needs no further
        // setup.
        LoadDistricts({first, second, third, fourth, fifth, sixth});
        for (int uid = 2; uid <= 6; ++uid) DistrictProxy::instance().UnlockDistrict(uid, false);
    }

    // The uid doubles as the x coordinate, so an expected position can be read off the uid. The
    // particle height of 9 is where the spot must appear: pole 402 gives (402, 9, 0).
    CablePole& AddPole(District& district, int uid) {
        auto& pole = mw::GameObject::Create("CablePole_" + std::to_string(uid)).AddComponent<CablePole>();
        pole.cableUid = uid;
        pole.particlesYPos = 9;
        pole.transform().SetPosition({static_cast<float>(uid), 0, 0});
        district.questCablePoles.emplace_back(&pole.gameObject());
        return pole;
    }
    StreetElement& AddHydrant(District& district, int uid) {
        StreetElement& hydrant = AddStreetElement(uid, MapElementType::FIREHYDRANT);
        hydrant.transform().SetPosition({static_cast<float>(uid), 0, 5});
        // The heading of 90 degrees about y is there to be lost: standing a hydrant up resets the
        // whole rotation, and the hydrant test checks for zero on all axes.
        hydrant.transform().SetEulerAngles({0, 90, 0});
        hydrant.SetActive(true);
        district.questFireHydrants.emplace_back(&hydrant.gameObject());
        return hydrant;
    }
    // The lid must be assigned before OpenTrash turns it. Opening with false sets the lid without
    // an animation, so a container made open counts as open immediately.
    TrashContainer& AddTrash(District& district, int uid, bool open) {
        mw::GameObject& object = mw::GameObject::Create("Trash_Container" + std::to_string(uid));
        object.transform().SetPosition({static_cast<float>(uid), 0, 10});
        auto& container = object.AddComponent<TrashContainer>();
        container.trashContainerUid = uid;
        container.trashLid = &mw::GameObject::Create("Lid", &object);
        if (open) container.OpenTrash(false);
        district.questTrashContainer.emplace_back(&object);
        return container;
    }

    // Returns the quest still inactive, leaving the test free to set effects and fill districts
    // before it calls CheckConditions or OnEnableQuest.
    template <class Q>
    Q& AddQuest(const std::string& name) {
        mw::GameObject& object = mw::GameObject::Create(name);
        object.SetActive(false);
        return object.AddComponent<Q>();
    }
    // Reads the current job, so a quest must have been enabled first. A set makes the comparison
    // independent of the order in which objects were gathered.
    std::set<int> TaskUids() {
        std::set<int> uids;
        for (const QuestTask& task : quests.CurrentQuestJob()->tasks) uids.insert(task.questTaskElementUid);
        return uids;
    }
    // Lists the spots still waiting for a tap, as opposed to TaskUids, which also holds completed
    // tasks.
    static std::set<int> SpotUids(const QuestSpots::List& spots) {
        std::set<int> uids;
        for (const auto& spot : spots) uids.insert(spot->uid);
        return uids;
    }
    // Goes through the quest model instead of a touch on the scene, so the type and uid must match
    // an open task of the current job.
    void Tap(QuestElementType type, int uid) { quests.CompleteTask(QuestJobType::CLICK_QUEST_ELEMENT, type, uid); }

    District* fourth = nullptr;
    District* fifth = nullptr;
    District* sixth = nullptr;
};

TEST_F(StreetQuests, ALidOpensAndShutsOnceAndCountsAsOpenPastThreeDegreesEitherWay) {
    TrashContainer& trash = AddTrash(*first, 1, false);
    mw::Transform& lid = trash.trashLid->transform();
    // 2 and 4 degrees lie on either side of the limit, and the negative values repeat this for the
    // other direction. The container must fold the angle as LidAngle does, since -4 reads back as
    // 356.
    for (const auto& [degrees, open] : {std::pair{2.f, false}, {4.f, true}, {-2.f, false}, {-4.f, true}}) {
        lid.SetLocalEulerAngles({degrees, 0, 0});
        EXPECT_EQ(trash.IsTrashOpen(), open) << degrees;
    }
    lid.SetLocalEulerAngles(mw::Vec3(0));
    trash.CloseTrash(true);
    // Zero running tweens is the proof that the call was ignored; checking the angle alone would
    // not reveal a pointless animation from 0 to 0.
    EXPECT_EQ(mw::Tweens::Count(), 0) << "a shut lid is not shut again";
    trash.OpenTrash(true);
    Seconds(TrashContainer::LID_SEC + 0.2);
    // The x angle reads back within 90 degrees of level, and the sine of -130 equals that of -50,
    // so the same rotation appears as -50 with the other two axes turned by 180.
    EXPECT_NEAR(LidAngle(trash), -50, 0.1f) << "-130 about x reads back as -50 turned round";
    EXPECT_TRUE(trash.IsTrashOpen());
    trash.OpenTrash(true);
    EXPECT_EQ(mw::Tweens::Count(), 0) << "an open lid is not opened again";
    trash.CloseTrash(true);
    // Closing first puts the lid at -80 and animates from there to 0, so the angle is checked once
    // before time moves and again after the animation has ended.
    EXPECT_NEAR(LidAngle(trash), -80, 0.1f) << "the lid drops from nearly upright";
    Seconds(TrashContainer::LID_SEC + 0.2);
    EXPECT_NEAR(LidAngle(trash), 0, 0.01f);
    EXPECT_FALSE(trash.IsTrashOpen());
}

TEST_F(StreetQuests, PolesAreGatheredByWholeDistrictsUntilMoreThanTenAndTheQuestNeedsLevelFour) {
    auto& quest = AddQuest<QuestElectricity>("Quest_Electricity");
    // Eighteen poles stand in three districts of six. Six are not enough and a second district
    // makes twelve, which passes ten and ends the gathering, so the count is 12 whichever
    // districts come first.
    for (District* district : {fourth, fifth, sixth})
        for (int i = 0; i < 6; ++i) AddPole(*district, district->uid * 100 + i);
    EXPECT_EQ(QuestElectricity::GetActivatedCablePoles().size(), 12u);
    EXPECT_TRUE(quest.CheckConditions());
    // Leaves three poles in the whole city, one fewer than the four with which the next test
    // enables the quest.
    for (District* district : {fifth, sixth}) district->questCablePoles.clear();
    fourth->questCablePoles.resize(3);
    EXPECT_FALSE(quest.CheckConditions()) << "three poles are too few";
}

TEST_F(StreetQuests, TheElectricityQuestSparksOverEveryPoleAndATapMendsOne) {
    auto& quest = AddQuest<QuestElectricity>("Quest_Electricity");
    quest.electricityEffect = &mw::GameObject::Create("Sparks");
    quest.electricityEffect->SetActive(false);
    for (int i = 0; i < 4; ++i) AddPole(*fourth, 400 + i);
    quest.OnEnableQuest(true);
    EXPECT_EQ(TaskUids(), (std::set<int>{400, 401, 402, 403}));
    ASSERT_EQ(quest.clickQuestElements.size(), 4u);
    // The reference is used only up to the tap, which takes this spot off the list.
    QuestElement& spot = *quest.GetQuestElementByUid(&quest.clickQuestElements, 402);
    EXPECT_EQ(spot.pos(), mw::Vec3(402, 9, 0));
    EXPECT_EQ(spot.questElementType, QuestElementType::CABLE_POLE);
    // The spot's single child is a copy of the sparks; it must be active even though the template
    // is switched off.
    ASSERT_EQ(spot.gameObject().childCount(), 1u);
    EXPECT_TRUE(spot.gameObject().GetChild(0).activeSelf());
    EXPECT_EQ(spot.gameObject().GetChild(0).transform().localScale(), mw::Vec3(2));
    Tap(QuestElementType::CABLE_POLE, 402);
    EXPECT_EQ(SpotUids(quest.clickQuestElements), (std::set<int>{400, 401, 403}));
    quest.OnEnableQuest(false);
    EXPECT_TRUE(quest.clickQuestElements.empty());
}

TEST_F(StreetQuests, AResumedElectricityQuestFindsEveryPoleItsTasksNameThoughTheGatheringIsRandom) {
    for (District* district : {fourth, fifth, sixth})
        for (int i = 0; i < 6; ++i) AddPole(*district, district->uid * 100 + i);
    auto& quest = AddQuest<QuestElectricity>("Quest_Electricity");
    quest.OnEnableQuest(true);
    // The names are taken from the tasks because it is random which two of the three districts
    // were gathered. There are three possible pairs, so repeated resumes make it unlikely that a
    // new gathering matches the saved one by luck.
    const std::set<int> named = TaskUids();
    ASSERT_EQ(named.size(), 12u);
    // The set is ordered, so this taps the lowest uid, and erasing the first element of the copy
    // below removes the same pole from the expectation.
    Tap(QuestElementType::CABLE_POLE, *named.begin());
    quest.OnEnableQuest(false);
    // The next gatherings will mostly hold other poles; every resume still shows the eleven open ones.
    for (int resume = 0; resume < 8; ++resume) {
        quest.OnEnableQuest(true);
        std::set<int> open = named;
        open.erase(open.begin());
        EXPECT_EQ(SpotUids(quest.clickQuestElements), open);
        quest.OnEnableQuest(false);
    }
}

TEST_F(StreetQuests, ThreeHydrantsAreTooFewAndTheGatheringStaysEmpty) {
    auto& quest = AddQuest<QuestFirehydrant>("Quest_Firehydrant");
    // A failed check must leave no partial result behind, or a later start could pick up three
    // hydrants. The fourth one, in yet another district, tips the check over.
    for (int uid : {401, 402, 501}) AddHydrant(uid < 500 ? *fourth : *fifth, uid);
    EXPECT_FALSE(quest.CheckConditions());
    EXPECT_TRUE(quest.foundHydrants.empty());
    AddHydrant(*sixth, 601);
    EXPECT_TRUE(quest.CheckConditions());
    EXPECT_EQ(quest.foundHydrants.size(), 4u) << "the test fills the cache";
}

TEST_F(StreetQuests, HydrantsTipOverAndATapStandsOneUprightWithSmokeFourMetresUp) {
    auto& quest = AddQuest<QuestFirehydrant>("Quest_Firehydrant");
    quest.waterEffect = &mw::GameObject::Create("Water");
    std::vector<StreetElement*> hydrants;
    for (int uid : {401, 402, 403, 404, 405}) hydrants.push_back(&AddHydrant(*fourth, uid));
    std::vector<ParticleData> puffs;
    quests.StartListening(QuestProxy::EVENT_SHOW_PARTICLES,
                          [&](const EventData& ed) { puffs.push_back(*ed.DataRecord<ParticleData>()); });
    // The check already fills foundHydrants for the enabling that follows. The resume test enables
    // without this check, so both routes must end in tasks and spots.
    ASSERT_TRUE(quest.CheckConditions());
    quest.OnEnableQuest(true);
    EXPECT_EQ(TaskUids(), (std::set<int>{401, 402, 403, 404, 405}));
    // Enabling tips the hydrants 40 degrees about x, and rotatedFirehydrants remembers which ones
    // are still down.
    for (StreetElement* hydrant : hydrants) EXPECT_NEAR(hydrant->transform().eulerAngles().x, 40, 0.01f);
    EXPECT_EQ(quest.GetQuestElementByUid(403)->pos(), mw::Vec3(403, 0, 5));
    Tap(QuestElementType::FIREHYDRANT, 403);
    EXPECT_EQ(quest.GetQuestElementByUid(403), nullptr);
    EXPECT_EQ(hydrants[2]->transform().eulerAngles(), mw::Vec3(0)) << "upright, its old heading not kept";
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_EQ(puffs[0].type, ParticleData::SMOKE_EXPLOSION);
    // The smoke sits 4 above the hydrant's own position (403, 0, 5).
    EXPECT_EQ(puffs[0].pos, mw::Vec3(403, 4, 5));
    EXPECT_EQ(quest.rotatedFirehydrants.size(), 4u);
    // Disabling stands the four remaining hydrants up as well, so an abandoned quest leaves
    // nothing tipped over in the street.
    quest.OnEnableQuest(false);
    for (StreetElement* hydrant : hydrants) EXPECT_EQ(hydrant->transform().eulerAngles(), mw::Vec3(0));
    EXPECT_TRUE(quest.clickQuestElements.empty());
    EXPECT_TRUE(quest.rotatedFirehydrants.empty());
    EXPECT_TRUE(quest.foundHydrants.empty()) << "the next start gathers anew";
}

TEST_F(StreetQuests, AResumedHydrantQuestFindsHydrantsBoughtSinceAndKeepsItsOwn) {
    auto& quest = AddQuest<QuestFirehydrant>("Quest_Firehydrant");
    for (int uid : {401, 402, 403, 404}) AddHydrant(*fourth, uid);
    quest.OnEnableQuest(true);
    quest.OnEnableQuest(false);
    // Eleven more hydrants in an earlier district push the first ones out of a new gathering.
    for (int uid = 200; uid < 211; ++uid) AddHydrant(*second, uid);
    // A fresh gathering would now fill up with uids from 200 on; the spots must come from the
    // tasks saved at the first start.
    quest.OnEnableQuest(true);
    EXPECT_EQ(SpotUids(quest.clickQuestElements), (std::set<int>{401, 402, 403, 404}));
}

TEST_F(StreetQuests, OpenContainersAreGatheredUpToTenEvenInTheMiddleOfADistrict) {
    // Fourteen of the fifteen containers are open, all in one district. Unlike the poles, which
    // are taken by whole districts, the containers are cut off at ten inside the district, and the
    // shut number 3 takes no place.
    for (int uid = 1; uid <= 14; ++uid) AddTrash(*fourth, uid, uid != 3);
    AddTrash(*fourth, 0, true);
    const auto open = QuestStinkyTrash::GetTrashcans();
    EXPECT_EQ(open.size(), 10u);
    EXPECT_TRUE(std::ranges::none_of(open, [](const TrashContainer* c) { return c->trashContainerUid == 3; }));
    EXPECT_EQ(Count("QuestStinkyTrash GetTrashcans will return 10"), 1);
}

TEST_F(StreetQuests, TheStinkyTrashQuestNeedsSixOpenContainersAndATapShutsOne) {
    auto& quest = AddQuest<QuestStinkyTrash>("Quest_StinkyTrash");
    quest.stinkyEffect = &mw::GameObject::Create("Stink");
    std::vector<TrashContainer*> containers;
    for (int uid = 1; uid <= 5; ++uid) containers.push_back(&AddTrash(*fourth, uid, true));
    EXPECT_FALSE(quest.CheckConditions());
    // The sixth container stands in another district, so the minimum is counted over the city and
    // not per district.
    containers.push_back(&AddTrash(*fifth, 6, true));
    ASSERT_TRUE(quest.CheckConditions());
    quest.OnEnableQuest(true);
    ASSERT_EQ(quest.clickQuestElements.size(), 6u);
    QuestElement& spot = *quest.GetQuestElementByUid(&quest.clickQuestElements, 6);
    EXPECT_EQ(spot.gameObject().name(), "QuestElemementAndParticles_6");
    EXPECT_EQ(spot.gameObject().GetChild(0).transform().localPosition(), mw::Vec3(0, 2, 0));
    EXPECT_EQ(spot.gameObject().GetChild(0).transform().localScale(), mw::Vec3(3));
    Tap(QuestElementType::TRASHCONTAINER, 6);
    // The lid needs its full animation before it reads as shut, while the spot is already gone
    // from the list after the tap.
    Seconds(TrashContainer::LID_SEC + 0.2);
    EXPECT_FALSE(containers[5]->IsTrashOpen());
    EXPECT_EQ(quest.clickQuestElements.size(), 5u);
    // Resumed, it finds the containers of its open tasks again, wherever they stand.
    quest.OnEnableQuest(false);
    // Twenty further open containers are twice what one gathering takes, so a resume that gathered
    // anew could easily miss the five open tasks.
    for (int uid = 100; uid < 120; ++uid) AddTrash(*third, uid, true);
    quest.OnEnableQuest(true);
    EXPECT_EQ(SpotUids(quest.clickQuestElements), (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(StreetQuests, TheNakedPeopleHideTheirClothesInTheFirstTenContainersAndEveryOtherStandsOpen) {
    auto& quest = AddQuest<QuestNakedPeople>("Quest_NakedPeople");
    auto& clothes = mw::GameObject::Create("Clothes", &quest.gameObject()).AddComponent<QuestElement>();
    clothes.gameObject().SetActive(false);
    quest.clothes = &clothes;
    std::vector<TrashContainer*> containers;
    // Twenty shut containers are too few. Adding an object without a TrashContainer and five more
    // containers satisfies the check; the odd object is reported once and skipped.
    for (int uid = 1; uid <= 20; ++uid) containers.push_back(&AddTrash(uid <= 12 ? *fourth : *fifth, uid, false));
    EXPECT_FALSE(quest.CheckConditions());
    mw::GameObject& broken = mw::GameObject::Create("Trash_Broken");
    fourth->questTrashContainer.emplace_back(&broken);
    for (int uid = 21; uid <= 25; ++uid) containers.push_back(&AddTrash(*sixth, uid, false));
    ASSERT_TRUE(quest.CheckConditions());
    quest.OnEnableQuest(true);
    EXPECT_EQ(Count("QuestNakedPeople Invalid trash container found Trash_Broken"), 1);
    EXPECT_EQ(TaskUids(), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Containers 1 to 10 hold the clothes and stay shut, and 11 to 25 are opened, so a player can
    // tell where there is still something to look for.
    for (const TrashContainer* c : containers) EXPECT_EQ(c->IsTrashOpen(), c->trashContainerUid > 10);
    EXPECT_EQ(quest.clickQuestElements.size(), 10u);
    EXPECT_EQ(quest.GetQuestElementByUid(&quest.clickQuestElements, 7)->gameObject().name(), "QuestElemement_7");

    Tap(QuestElementType::TRASHCONTAINER_CLOTHES, 7);
    EXPECT_EQ(quest.clickQuestElements.size(), 9u);
    EXPECT_TRUE(clothes.activeSelf());
    // The single clothes object is moved to the tapped container at (7, 0, 10) and raised by 2.
    EXPECT_EQ(clothes.pos(), mw::Vec3(7, 2, 10));
    Seconds(4.5);
    EXPECT_TRUE(containers[6]->IsTrashOpen());
    EXPECT_FALSE(clothes.activeSelf()) << "the clothes spin, rise and shrink away";

    // Container 8 still has a spot, and its uid and job type match. Only the element type differs,
    // which must be enough for the quest to ignore the tap.
    quests.CompleteTask(QuestJobType::CLICK_QUEST_ELEMENT, QuestElementType::TRASHCONTAINER, 8);
    EXPECT_EQ(quest.clickQuestElements.size(), 9u) << "a stinky-trash tap finds no clothes";
}

}  // namespace
}  // namespace Vornhollow

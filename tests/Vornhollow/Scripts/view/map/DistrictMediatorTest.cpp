/*
 * Checks when the district view hands its districts, buildings and street elements to the proxies.
 * A frame alone must register nothing; the set-up signal from PlayerProxy does it, and a second
 * signal must add nothing. The log is captured so that the one expected error can be compared
 * exactly.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/view/map/DistrictMediator.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;

class DistrictView : public CityTest {
protected:
    static void Frame() { mw::Engine::Frame(1.0 / 30, kNow, 0, 0); }
};

TEST_F(DistrictView, RegistersDistrictsBuildingsAndElementsOnceTheModelsAreSetUp) {
    BuildingReferences& home = AddBuilding(1, RESIDENTS, 2, 7);
    BuildingReferences& store = AddBuilding(2, STORE, 1, 8);
    StreetElement& bench = AddStreetElement(1, MapElementType::BENCH);
    mw::GameObject& root = mw::GameObject::Create("DistrictMediator");
    mw::GameObject& content = mw::GameObject::Create("Content", &root);
    // Late is created first and has the lower uid, 7 against 8, yet Early must come out in front.
    // What puts it there is its level, 1 against 2.
    District& late = AddDistrict("Late", 7, 2, {&home});
    District& early = AddDistrict("Early", 8, 1, {&store}, {&bench});
    late.gameObject().SetParent(&content);
    early.gameObject().SetParent(&content);
    auto& view = root.AddComponent<DistrictMediator>();
    view.content = mw::Ref<mw::GameObject>(&content);
    // The home is listed twice on purpose: the second entry must be refused with one logged error,
    // and the count must stay at 2.
    view.AllBuildings = {mw::Ref<BuildingReferences>(&home), mw::Ref<BuildingReferences>(&store),
                         mw::Ref<BuildingReferences>(&home)};
    view.AllStreetElements = {mw::Ref<StreetElement>(&bench)};
    BuildingProxy::instance().ReadData(0, std::nullopt);

    LogCapture log;
    Frame();
    EXPECT_EQ(BuildingProxy::instance().MaxBuildings(), 0);
    PlayerProxy::instance().AllProxiesDidSetup();
    EXPECT_EQ(DistrictProxy::instance().districts->front().TryGet(), &early);
    EXPECT_EQ(BuildingProxy::instance().MaxBuildings(), 2);
    EXPECT_EQ(StreetProxy::instance().GetStreetElementReferences().size(), 1u);
    EXPECT_EQ(log.errors, std::vector<std::string>{"BuildingProxy AddBuilding reference already present"});

    // Registered once: a second set-up signal reaches nobody.
    PlayerProxy::instance().AllProxiesDidSetup();
    EXPECT_EQ(BuildingProxy::instance().MaxBuildings(), 2);

    view.OnStartUpMediator(true);
    EXPECT_TRUE(content.activeSelf());
}

}  // namespace
}  // namespace Vornhollow

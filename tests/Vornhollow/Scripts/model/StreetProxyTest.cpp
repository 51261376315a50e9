/*
 * Checks how street elements are registered, activated, recorded and counted. Register loads the
 * record of activated uids and then adds the elements, whose visibility follows from that record.
 * Activation shows an element and adds its uid to the record, one by one with an event or as a
 * list without events. The last test derives progress figures from a small mix of benches, trees
 * and a statue.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "engine/core/Records.h"

namespace Vornhollow {
namespace {

using enum MapElementType;

class StreetElements : public CityTest {
protected:
    // The record is read before the elements are added, because adding an element decides from it
    // whether the element is shown. Without a file no uid counts as activated.
    void Register(const std::vector<StreetElement*>& elements, const std::optional<std::string>& file = std::nullopt) {
        proxy.ReadData(0, file);
        for (StreetElement* element : elements) proxy.AddSE(element);
    }

    StreetProxy& proxy = StreetProxy::instance();
};

TEST_F(StreetElements, RegistrationShowsWhatTheFileRecorded) {
    StreetElement& built = AddStreetElement(1, BENCH);
    StreetElement& open = AddStreetElement(2, BENCH);
    StreetElement& always = AddStreetElement(3, TREE, 0);
    StreetElement& twin = AddStreetElement(1, FOUNTAIN);
    // Switched on by hand. As uid 1 is already taken by the first bench, this one is refused with
    // an error and keeps the state it has.
    twin.gameObject().SetActive(true);
    StreetElement& part = AddStreetElement(4, TREE);
    part.isExtension = true;
    StreetElement& excluded = AddStreetElement(5, TREE);
    excluded.gameObject().SetTag("ExcludeFromBuilding");

    // Created before Register so that the messages of the registration are caught.
    LogCapture log;
    Register({&built, &open, &always, &twin, &part, &excluded}, R"({"activatedElementUids":[1]})");
    EXPECT_TRUE(built.ElementIsActive());
    EXPECT_FALSE(open.ElementIsActive());
    EXPECT_TRUE(always.ElementIsActive());
    EXPECT_TRUE(twin.ElementIsActive());
    EXPECT_EQ(proxy.GetStreetElementByUid(1), &built);
    // Six elements go in and three are registered. The errors concern district level 0 and the
    // repeated uid; the extension part and the tagged element are passed over without a message.
    EXPECT_EQ(proxy.GetStreetElementReferences().size(), 3u);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"StreetProxy element has no districtLevel Element_3",
                                                    "street element aready added, name Element_1 with uid 1"}));
}

TEST_F(StreetElements, ActivationRecordsOnceAndRaisesItsEvent) {
    StreetElement& bench = AddStreetElement(1, BENCH);
    Register({&bench});
    std::vector<int> heard;
    proxy.StartListening(StreetProxy::EVENT_ELEMENT_ACTIVATED,
                         [&](const EventData& d) { heard.push_back(d.DataInt()); });

    proxy.ActivateStreetElement(true, 1);
    EXPECT_TRUE(bench.ElementIsActive());
    EXPECT_TRUE(proxy.dirty);
    LogCapture log;
    // A repeated activation is logged as an error. It adds no second uid and raises no second
    // event.
    proxy.ActivateStreetElement(true, 1);
    proxy.dirty = false;
    // A uid that no element carries is still recorded, with an error and without an event.
    proxy.ActivateStreetElement(true, 9);
    EXPECT_FALSE(proxy.dirty);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(proxy.GetActivatedElementUids(), (std::vector<int>{1, 9}));
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{"StreetProxy ActivateStreetElement element already activated 1, name Element_1",
                                        "StreetProxy ActivateStreetElement element is not known, not present in "
                                        "uid2Element with 9"}));
    // The same shape that Register reads, so the record can be loaded again as written.
    EXPECT_EQ(mw::ToJson(*proxy.container), R"({"activatedElementUids":[1,9]})");
}

TEST_F(StreetElements, OfflineBuildsRecordQuietly) {
    StreetElement& a = AddStreetElement(1, TREE);
    StreetElement& b = AddStreetElement(2, TREE);
    Register({&a, &b});
    int heard = 0;
    proxy.StartListening(StreetProxy::EVENT_ELEMENT_ACTIVATED, [&](const EventData&) { ++heard; });
    // The order of the list is kept, the second 2 is dropped and the unknown 7 stays, which gives
    // 2, 1, 7.
    proxy.ActivateStreetElements({2, 1, 2, 7});
    EXPECT_TRUE(a.ElementIsActive() && b.ElementIsActive());
    EXPECT_EQ(proxy.GetActivatedElementUids(), (std::vector<int>{2, 1, 7}));
    EXPECT_EQ(heard, 0);
}

TEST_F(StreetElements, ProgressSharesAndDistribution) {
    std::vector<StreetElement*> elements;
    for (int uid = 1; uid <= 4; ++uid) elements.push_back(&AddStreetElement(uid, BENCH));
    for (int uid = 5; uid <= 6; ++uid) elements.push_back(&AddStreetElement(uid, TREE));
    // Left out of the figures below: 3 active elements out of 4 benches and 2 trees give 0.5,
    // whereas counting the statue would make it 3 of 7.
    elements.push_back(&AddStreetElement(7, STATUE, 1, 2));
    Register(elements);
    proxy.ActivateStreetElement(true, 1);
    proxy.ActivateStreetElement(true, 5);
    proxy.ActivateStreetElement(true, 6);
    const int open[] = {1};

    EXPECT_FLOAT_EQ(proxy.GetOverallPercentBuilt(open), 0.5f);
    EXPECT_FLOAT_EQ(proxy.GetOverallPercentBuilt(), 0.5f);
    // The first argument sets what the active elements are measured against. With 6, three active
    // ones give 0.5; with 1 the result is held at 1.
    EXPECT_FLOAT_EQ(proxy.GetOverallSatisfactionForStreetElements(1, open), 1);
    EXPECT_FLOAT_EQ(proxy.GetOverallSatisfactionForStreetElements(6, open), 0.5f);
    // Worst first: 1 of 4 benches is built against 2 of 2 trees.
    EXPECT_EQ(proxy.GetStreetElementWithWorstDistribution(open), (std::vector<MapElementType>{BENCH, TREE}));
    EXPECT_EQ(proxy.GetStreetElementDistributionForDistrict(open, BENCH).desired, 4);
    EXPECT_EQ(proxy.GetActiveStreetElementsByType(BENCH, 1).size(), 1u);
    EXPECT_EQ(proxy.GetStreetElementsByType(BENCH, 1).size(), 4u);
    // UNDEFINED stands for no filter by type. What remains are the benches 2, 3 and 4.
    const auto inactive = proxy.GetInactiveStreetElementRefereces(UNDEFINED);
    EXPECT_EQ(inactive.size(), 3u);
    // Index 1 is the bench with uid 2; the bench with uid 1 is already active.
    EXPECT_EQ(StreetProxy::GetClosestElement(proxy.GetStreetElementReferences(), BENCH, {0, 0, 0}), elements[1]);
}

}  // namespace
}  // namespace Vornhollow

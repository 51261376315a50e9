/*
 * Fills a HatsMediator with three hats its table knows and one it doesn't, switches it on and
 * reads what reached PeopleProxy's hatList. The templates go in out of table order, so the
 * expected list shows that the table sets the order, the yPos and the scale, and that the unknown
 * name drops out.
 */
#include <gtest/gtest.h>

#include "Vornhollow/GameReset.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/view/people/HatsMediator.h"
#include "engine/scene/GameObject.h"

// The hats handed to the people model: the table's order and placements, whatever order the scene lists them in.
namespace Vornhollow {
namespace {

TEST(HatsMediator, HandsTheTablesHatsInItsOrderAndSkipsTheMissing) {
    test::ResetGame();
    auto& holder = mw::GameObject::Create("Hats");
    // Switching the holder off before the component is added holds its start back until
    // hatTemplates is filled and the log is listening.
    holder.SetActive(false);
    auto& hats = holder.AddComponent<HatsMediator>();
    for (const char* name : {"m_Paperbag01", "m_CactusHat01", "m_NoSuchHat", "m_SailorHat01"})
        hats.hatTemplates.emplace_back(&mw::GameObject::Create(name));
    LogCapture log;
    holder.SetActive(true);

    const auto& list = PeopleProxy::instance().hatList;
    std::vector<std::string> names;
    for (const auto& hat : list) names.push_back(hat.name);
    EXPECT_EQ(names, (std::vector<std::string>{"m_CactusHat01", "m_SailorHat01", "m_Paperbag01"}));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FLOAT_EQ(list[0].yPos, 0.2f);
    EXPECT_FLOAT_EQ(list[0].scale, 0.25f);
    EXPECT_FLOAT_EQ(list[1].yPos, 0.17f);
    EXPECT_FLOAT_EQ(list[2].scale, 0.19f);
    EXPECT_EQ(list[2].hatTemplate->name(), "m_Paperbag01");
    EXPECT_EQ(log.errors.size(), 8u) << "one line for each of the eight hats the scene lacks";
    test::ResetGame();
}

}  // namespace
}  // namespace Vornhollow

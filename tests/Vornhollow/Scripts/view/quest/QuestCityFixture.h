#pragma once

#include <string>
#include <vector>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/popups/quest/QuestCompletedPopup.h"
#include "Vornhollow/Scripts/view/quest/QuestMediator.h"
#include "Vornhollow/Scripts/view/quest/all/QuestTutorial1.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/SceneFiles.h"

namespace Vornhollow {

/// A first city of two buildings and two benches at level 1 and one building at level 2, an empty district at level 3,
/// its quest file fresh, the game's popups built from their screen files, and a quest view holding the tutorial and the
/// quests given. The debug lines are kept, for what only a log line tells.
class QuestCityTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        mw::Log::SetLevel(mw::LogLevel::Debug);
        mw::Log::SetSink([this](mw::LogLevel, std::string_view line) { lines.emplace_back(line); });
        QuestProxy::instance().ReadData(0, std::nullopt);
        for (int uid : {1, 2}) firstBuildings.push_back(&AddBuilding(uid, BuildingOperation::RESIDENTS));
        for (int uid : {11, 12}) benches.push_back(&AddStreetElement(uid, MapElementType::BENCH));
        next = &AddBuilding(3, BuildingOperation::RESIDENTS, 2, 2);
        first = &AddDistrict("Maple_Square", 1, 1, firstBuildings, benches);
        second = &AddDistrict("Harbour_Row", 2, 2, {next});
        third = &AddDistrict("Brownstone_Hill", 3, 3, {});
        LoadCity({firstBuildings[0], firstBuildings[1], next});
        for (StreetElement* bench : benches) StreetProxy::instance().AddSE(bench);
        LoadDistricts({first, second, third});
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::SceneFiles::ClearCache();
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        Frame();
    }
    void TearDown() override {
        mw::Log::SetSink({});
        mw::Log::SetLevel(mw::LogLevel::Warning);
        CityTest::TearDown();
    }

    /// The quest view with the tutorial first, then one quest of type Q for each name given.
    template <class Q = DefaultQuest>
    QuestMediator& AddMediator(const std::vector<std::string>& others = {}) {
        mw::GameObject& root = mw::GameObject::Create("QuestMediator");
        root.SetActive(false);
        mw::GameObject& content = mw::GameObject::Create("Content", &root);
        tutorial = &mw::GameObject::Create(QuestProxy::QUEST_NAME_TUTORIAL, &content).AddComponent<QuestTutorial1>();
        for (const auto& name : others) mw::GameObject::Create(name, &content).AddComponent<Q>();
        auto& mediator = root.AddComponent<QuestMediator>();
        mediator.content = &content;
        root.SetActive(true);
        return mediator;
    }
    void Frame(double seconds = 1.0 / 30) {
        mw::Engine::Frame(seconds, mw::Time::UnixNow() + seconds, 0, 0);
        TSequence::Update();
    }
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) Frame();
    }
    /// The no-popup queue, as the tick runs it: one action when no popup is open.
    void RunQueuedAction() {
        auto& queue = ScreenProxy::instance().ExecuteWhenNoPopupIsPresent;
        if (queue.empty() || DefaultPopup::modalPopup) return;
        const auto action = queue.front();
        queue.erase(queue.begin());
        action();
    }
    int Count(std::string_view text) const {
        return static_cast<int>(
            std::ranges::count_if(lines, [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    QuestJobType CurrentJob() { return QuestProxy::instance().CurrentQuestJob()->type; }
    void Complete(QuestJobType type, QuestElementType subject) {
        QuestProxy::instance().CompleteTask(type, subject, -1);
    }

    QuestProxy& quests = QuestProxy::instance();
    ScreenProxy& screen = ScreenProxy::instance();
    std::vector<BuildingReferences*> firstBuildings;
    std::vector<StreetElement*> benches;
    BuildingReferences* next = nullptr;
    District* first = nullptr;
    District* second = nullptr;
    District* third = nullptr;
    QuestTutorial1* tutorial = nullptr;
    std::vector<std::string> lines;
};

}  // namespace Vornhollow

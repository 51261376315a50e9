/*
 * Tests the base class of the models: subscribing by event name, dispatching, naming save files by
 * city and writing when dirty. Hub is a bare subclass to raise events on, and View is a scene
 * component whose handler records the values it receives. The engine is reset before and after the
 * fixture's tests, because views live in its scene. The file tests need neither and use the base
 * class directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {
namespace {

class Hub : public DefaultProxy {
public:
    // Assigns a fresh hub over this one, so the object keeps its address and references to it stay
    // valid.
    void Renew() override { *this = Hub(); }
};

class View : public mw::Component {
public:
    std::vector<int> seen;
    void OnValue(const EventData& e) { seen.push_back(e.DataInt()); }
    void OnOther(const EventData&) { seen.push_back(-1); }
};

class DefaultProxyTest : public testing::Test {
protected:
    void SetUp() override { mw::Engine::Reset(); }
    void TearDown() override { mw::Engine::Reset(); }
    View& NewView() { return mw::GameObject::Create("view").AddComponent<View>(); }
    Hub hub_;
};

TEST_F(DefaultProxyTest, APairAddedTwiceRunsTwiceAndOneStopRemovesBoth) {
    auto& view = NewView();
    const EventListener listener(&view, &View::OnValue);
    hub_.StartListening("E", listener);
    // A second listener object built from the same target and method. Listeners are compared by
    // that pair, which is why stopping the first removes both entries.
    hub_.StartListening("E", EventListener(&view, &View::OnValue));
    hub_.TriggerEvent("E", 7);
    EXPECT_EQ(view.seen, (std::vector<int>{7, 7}));
    hub_.StopListening("E", listener);
    hub_.TriggerEvent("E", 8);
    EXPECT_EQ(view.seen.size(), 2u);
    EXPECT_TRUE(hub_.HasEvent("E"));  // the name stays once made
}

TEST_F(DefaultProxyTest, ChangesDuringADispatchTakeEffectFromTheNextOne) {
    std::vector<std::string> calls;
    // Kept as a named object, because a lambda can be stopped later only through the listener that
    // was registered.
    const EventListener late([&](const EventData&) { calls.push_back("late"); });
    const EventListener added([&](const EventData&) { calls.push_back("added"); });
    hub_.StartListening("E", [&](const EventData&) {
        calls.push_back("first");
        hub_.StopListening("E", late);
        hub_.StartListening("E", added);
    });
    hub_.StartListening("E", late);
    hub_.TriggerEvent("E");
    // A dispatch works on the list as it stood when it began: "late" still runs after its removal,
    // and "added" waits. The second dispatch registers "added" once more, which again does not
    // show until the next.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
    calls.clear();
    hub_.TriggerEvent("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(DefaultProxyTest, DestroyedSubscribersAreSkippedAndFailuresReachTheRaiser) {
    auto& gone = NewView();
    hub_.StartListening("E", EventListener(&gone, &View::OnValue));
    mw::GameObject::Destroy(gone.gameObject());
    // After this frame the view is gone, and the reference must not be read again. Its entry is
    // still in the hub and has to be skipped.
    mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    int third = 0;
    hub_.StartListening("E", [](const EventData&) { throw std::runtime_error("second fails"); });
    hub_.StartListening("E", [&](const EventData&) { ++third; });
    EXPECT_THROW(hub_.TriggerEvent("E", 1), std::runtime_error);
    // The exception leaves TriggerEvent at once, so handlers registered after the throwing one are
    // not called.
    EXPECT_EQ(third, 0);
}

TEST_F(DefaultProxyTest, UnsubscribedNamesCostNothingAndWrongReadsFail) {
    hub_.TriggerEvent("nobody", 5);
    // Raising an event does not create its name; subscribing does.
    EXPECT_FALSE(hub_.HasEvent("nobody"));
    hub_.StartListening("text", [](const EventData& e) { (void)e.DataInt(); });
    // The payload is read by its exact type. A string asked for as an int throws inside the
    // handler, and the exception reaches the raiser.
    EXPECT_THROW(hub_.TriggerEvent("text", std::string("song")), std::bad_any_cast);
}

TEST(DefaultProxyFiles, CityFileNames) {
    EXPECT_EQ(DefaultProxy::GetSaveFileByCity("ResourceProxy1", 0), "ResourceProxy1");
    EXPECT_EQ(DefaultProxy::GetSaveFileByCity("ResourceProxy1", 3), "3_ResourceProxy1");
    // The count covers the whole process, so the test compares it with an earlier reading.
    const int errors = mw::Log::ErrorCount();
    EXPECT_EQ(DefaultProxy::GetSaveFileByCity("ResourceProxy1", -1), std::nullopt);
    EXPECT_EQ(mw::Log::ErrorCount(), errors + 1);
}

TEST(DefaultProxyFiles, SaveIfDirtyWritesOnlyWhenDirty) {
    struct Counting : DefaultProxy {
        int writes = 0;
        void Renew() override { *this = Counting(); }
        void SaveDataImmediately() override {
            ++writes;
            // Clearing the flag is the job of the save itself. Without it the second conditional
            // save below would write again and the count would be 2.
            dirty = false;
        }
    } model;
    model.SaveDataImmediatelyIfDirty();
    EXPECT_EQ(model.writes, 0);
    model.SetDirty();
    model.SaveDataImmediatelyIfDirty();
    model.SaveDataImmediatelyIfDirty();
    EXPECT_EQ(model.writes, 1);
}

}  // namespace
}  // namespace Vornhollow

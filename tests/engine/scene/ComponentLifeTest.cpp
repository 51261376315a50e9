/*
 * Checks the life of components: the order of their callbacks, activation, destruction, lookup,
 * copying and reparenting. Recorder writes its callbacks into a journal shared by the tests and
 * counts its updates, so a test can drive some frames and compare both. Creating and activating
 * act at once, while Start, Update and the end of destroyed objects need a call to Frames.
 */
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/core/Failure.h"
#include "engine/scene/ComponentLife.h"
#include "engine/scene/GameObject.h"

namespace mw {
namespace {

std::vector<std::string> journal;

class Recorder : public Component {
public:
    std::string label = "r";
    int updates = 0;

protected:
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    // Counted and not written to the journal, so that the last journal entry stays the last life
    // event.
    void Update() override { ++updates; }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

class Idle : public Component {};

class LifeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The journal is global and outlives a test, so each one has to start by emptying it.
        journal.clear();
    }
};

TEST_F(LifeTest, StartRunsOnceAfterCallerSetFieldsAndBeforeTheFirstUpdate) {
    auto& object = GameObject::Create("a");
    auto& r = object.AddComponent<Recorder>();
    r.label = "x";  // set after activation: Start must see it
    // Awake and OnEnable ran inside AddComponent, before the caller could set the label, so they
    // carry the default "r".
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frames(2);
    EXPECT_EQ(journal.back(), "x.Start");
    // Two frames give two updates, so Start and the first Update share a frame.
    EXPECT_EQ(r.updates, 2);
}

TEST_F(LifeTest, InactiveObjectsGetNoCallbacksUntilActivated) {
    auto& parent = GameObject::Create("parent");
    parent.SetActive(false);
    auto& child = GameObject::Create("child", &parent);
    auto& r = child.AddComponent<Recorder>();
    Frames();
    // Not even Awake runs under an inactive parent, although the child's own switch is on.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    Frames();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start"}));
    parent.SetActive(false);
    Frames();
    EXPECT_EQ(journal.back(), "r.OnDisable");
    // Of the three frames only the middle one had the object active.
    EXPECT_EQ(r.updates, 1);
}

TEST_F(LifeTest, DestructionHappensAtTheEndOfTheFrameAndTakesChildren) {
    auto& parent = GameObject::Create("parent");
    auto& child = GameObject::Create("child", &parent);
    child.AddComponent<Recorder>();
    // A Ref tests false once its object is gone, where a plain reference would dangle.
    Ref<GameObject> parentRef(parent), childRef(child);
    Frames();
    GameObject::Destroy(parent);
    EXPECT_TRUE(childRef);  // still there until the frame ends
    Frames();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_THROW(childRef->name(), DeadReference);
    EXPECT_EQ(journal.back(), "r.OnDestroy");
}

TEST_F(LifeTest, AFailureEndsOnlyItsOwnCallback) {
    // The failure count is shared between tests. Three frames give three failures, so a throwing
    // component stays in the loop and is called again.
    Failure::ResetCount();
    GameObject::Create("bad").AddComponent<Thrower>();
    auto& good = GameObject::Create("good").AddComponent<Recorder>();
    Frames(3);
    EXPECT_EQ(Failure::Count(), 3);
    EXPECT_EQ(good.updates, 3);
}

TEST_F(LifeTest, OnlyComponentsWithPerFrameWorkStayInTheUpdateLoop) {
    for (int i = 0; i < 100; ++i) GameObject::Create("idle").AddComponent<Idle>();
    GameObject::Create("busy").AddComponent<Recorder>();
    Frames(2);
    // The 100 components that override nothing take no place in the loop; only the Recorder does.
    EXPECT_EQ(ComponentLife::UpdatingCount(), 1u);
}

// Components leave the loop from wherever earlier leavings and joinings moved them, and no other goes with them.
TEST_F(LifeTest, SwitchingOffStopsExactlyThatComponentAfterOthersLeftAndJoined) {
    std::vector<Recorder*> r;
    for (int i = 0; i < 6; ++i) r.push_back(&GameObject::Create("r" + std::to_string(i)).AddComponent<Recorder>());
    Frames();
    r[0]->gameObject().SetActive(false);
    r[1]->gameObject().SetActive(false);
    Frames();  // the others move up
    r[4]->gameObject().SetActive(false);
    r[0]->gameObject().SetActive(true);  // joins behind the rest
    GameObject::Destroy(r[2]->gameObject());
    Frames();
    r[5]->gameObject().SetActive(false);
    r[0]->gameObject().SetActive(false);
    Frames(2);
    // All six ran in the first frame. r[0] adds the third, r[1] nothing more, and r[4] only the
    // second. r[5] ran in the first three, and r[3] in all five. r[2] is destroyed, so its pointer
    // must not be read.
    EXPECT_EQ(r[0]->updates, 2);
    EXPECT_EQ(r[1]->updates, 1);
    EXPECT_EQ(r[3]->updates, 5);
    EXPECT_EQ(r[4]->updates, 2);
    EXPECT_EQ(r[5]->updates, 3);
    EXPECT_EQ(ComponentLife::UpdatingCount(), 1u);
}

// An object remembers what it was last asked for, found or not; it must forget when its components change.
TEST_F(LifeTest, AComponentIsFoundFromTheMomentItComesUntilItIsDestroyed) {
    auto& object = GameObject::Create("a");
    auto& recorder = object.AddComponent<Recorder>();
    // Asking before the component exists makes the object remember "not found", which the next
    // AddComponent has to undo.
    EXPECT_EQ(object.GetComponent<Idle>(), nullptr);
    auto& idle = object.AddComponent<Idle>();
    EXPECT_EQ(object.GetComponent<Idle>(), &idle);
    // Every component matches the base type, and the first one added is returned.
    EXPECT_EQ(object.GetComponent<Component>(), &recorder);
    GameObject::Destroy(recorder);
    // Checked before Frames: the recorder still exists here but is already hidden from lookup.
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr) << "a component being destroyed is not found";
    EXPECT_EQ(object.GetComponent<Component>(), &idle);
    Frames();
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    auto& again = object.AddComponent<Recorder>();
    EXPECT_EQ(object.GetComponent<Recorder>(), &again);

    auto& copy = GameObject::Instantiate(object);
    ASSERT_NE(copy.GetComponent<Idle>(), nullptr);
    // The original has just answered these lookups. A copy that took over the remembered answers
    // would return the original's components.
    EXPECT_EQ(&copy.GetComponent<Idle>()->gameObject(), &copy);
    EXPECT_EQ(&copy.GetComponent<Recorder>()->gameObject(), &copy);
}

class Pointing : public Component {
public:
    Ref<GameObject> target;
    Ref<Recorder> recorder;

protected:
    // Each reference passed to the map is turned from the original's object to the matching one in
    // the copy. A component with references of its own has to list them here, or its copy points
    // back at the original.
    void RemapReferences(const CopyMap& map) override {
        map.Remap(target);
        map.Remap(recorder);
    }
};

TEST_F(LifeTest, CopiesAreDeepAndPointIntoThemselves) {
    auto& original = GameObject::Create("Template");
    auto& inner = GameObject::Create("Inner", &original);
    auto& recorder = inner.AddComponent<Recorder>();
    recorder.label = "copied";
    auto& pointing = original.AddComponent<Pointing>();
    pointing.target = Ref<GameObject>(inner);
    pointing.recorder = Ref<Recorder>(recorder);
    auto& outside = GameObject::Create("Outside");
    auto& copy = GameObject::Instantiate(original, &outside);

    auto* copied = copy.GetComponent<Pointing>();
    ASSERT_NE(copied, nullptr);
    // Both objects have a child named "Inner", so the lookup goes through the copy to tell them
    // apart.
    EXPECT_EQ(copied->target.TryGet(), copy.Find("Inner"));
    EXPECT_EQ(copied->recorder.TryGet(), copy.Find("Inner")->GetComponent<Recorder>());
    EXPECT_EQ(copied->recorder->label, "copied");
    EXPECT_EQ(copy.parent(), &outside);
}

TEST_F(LifeTest, ReparentingKeepsTheWorldPlace) {
    auto& a = GameObject::Create("a");
    a.transform().SetLocalPosition({10, 0, 0});
    a.transform().SetLocalEulerAngles({0, 90, 0});
    auto& b = GameObject::Create("b");
    b.transform().SetLocalPosition({10, 0, 5});
    // b keeps its world place although its new parent is moved and turned, so its local position
    // has to change.
    b.SetParent(&a);
    const Vec3 world = b.transform().position();
    EXPECT_NEAR(world.x, 10, 1e-4f);
    EXPECT_NEAR(world.z, 5, 1e-4f);
    a.transform().SetLocalPosition({20, 0, 0});
    // b lies 5 m from a along world z and has the same x, so it follows a to x = 20.
    EXPECT_NEAR(b.transform().position().x, 20, 1e-4f);
    EXPECT_EQ(a.Find("b"), &b);
}

}  // namespace
}  // namespace mw

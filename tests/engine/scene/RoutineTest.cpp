/*
 * Checks when coroutines run on a component: at once up to their first wait, then in later frames,
 * until they finish, fail, are stopped or lose their component. The routines write into a shared
 * list of steps, which SetUp empties.
 */
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/core/Failure.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace mw {
namespace {

class Host : public Component {};

std::vector<std::string> steps;

Routine Child() {
    steps.push_back("child begins");
    co_await NextFrame();
    steps.push_back("child ends");
}

Routine Parent() {
    steps.push_back("parent begins");
    co_await Child();
    steps.push_back("parent resumes");
    co_await Seconds(0.5f);
    steps.push_back("parent after wait");
}

Routine Failing() {
    co_await NextFrame();
    throw std::runtime_error("routine broke");
}

class RoutineTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        steps.clear();
        host_ = &GameObject::Create("host").AddComponent<Host>();
    }
    Host* host_ = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceThenResumesOnLaterFramesAndAfterItsChild) {
    auto handle = host_->StartRoutine(Parent());
    EXPECT_EQ(steps, (std::vector<std::string>{"parent begins", "child begins"}));
    Frames();
    EXPECT_EQ(steps.back(), "parent resumes");  // the same frame as the child's end
    Frames(14);
    EXPECT_EQ(steps.back(), "parent resumes");
    // The half second ends after 14 frames and by the 16th, so the test relies on a frame of about
    // a thirtieth of a second.
    Frames(2);
    EXPECT_EQ(steps.back(), "parent after wait");
    EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, DiesWithItsComponent) {
    host_->StartRoutine(Parent());
    GameObject::Destroy(host_->gameObject());
    Frames(30);
    EXPECT_EQ(steps.back(), "parent resumes");  // the frame of the destruction still ran
    // Two steps came at the start and two in the frame of the destruction; the half-second wait
    // never ended. host_ dangles from here on.
    EXPECT_EQ(steps.size(), 4u);
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, NeverResumesInTheFrameThatStartedTheWait) {
    bool done = false;
    // Any type with IsDone can be awaited. It points at the flag, so done has to outlive the
    // routine.
    struct Request {
        bool* flag;
        bool IsDone() const { return *flag; }
    } request{&done};
    // The request is a parameter and not a capture: parameters are copied into the coroutine,
    // while captures would stay in the lambda object.
    auto body = [](Request r) -> Routine {
        co_await r;
        steps.push_back("answered");
    };
    host_->StartRoutine(body(request));
    done = true;
    EXPECT_TRUE(steps.empty());
    Frames();
    EXPECT_EQ(steps, std::vector<std::string>{"answered"});
}

TEST_F(RoutineTest, AFailureEndsTheRoutineAndIsReported) {
    Failure::ResetCount();
    auto handle = host_->StartRoutine(Failing());
    // The throw comes in the first frame; the second shows that it is not reported again.
    Frames(2);
    EXPECT_EQ(Failure::Count(), 1);
    EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, StoppingEndsItBeforeItsNextStep) {
    auto handle = host_->StartRoutine(Parent());
    handle.Stop();
    Frames(30);
    // Only the two steps from the start remain, so stopping the parent also ended the child it was
    // waiting for.
    EXPECT_EQ(steps.size(), 2u);
}

}  // namespace
}  // namespace mw

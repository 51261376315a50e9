/*
 * Checks when two callbacks count as equal, and that a callback to a destroyed component can still
 * be called without effect.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Callback.h"
#include "engine/scene/GameObject.h"

namespace mw {
namespace {

class Listener : public Component {
public:
    int calls = 0;
    void OnEvent() { ++calls; }
    // A second member with the same signature, so that only the member differs in the comparison.
    void OnOther() {}
};

class CallbackTest : public SceneTest {};

TEST_F(CallbackTest, MemberCallbacksCompareByObjectAndMember) {
    auto& a = GameObject::Create("a").AddComponent<Listener>();
    auto& b = GameObject::Create("b").AddComponent<Listener>();
    const Action first(&a, &Listener::OnEvent);
    EXPECT_EQ(first, Action(&a, &Listener::OnEvent));
    EXPECT_NE(first, Action(&b, &Listener::OnEvent));
    EXPECT_NE(first, Action(&a, &Listener::OnOther));
    // Two lambdas written alike are still different callbacks; one equals itself.
    const Action lambda([] {});
    EXPECT_NE(lambda, Action([] {}));
    EXPECT_EQ(lambda, lambda);
}

TEST_F(CallbackTest, ACallToADestroyedObjectDoesNothing) {
    auto& a = GameObject::Create("a").AddComponent<Listener>();
    const Action call(&a, &Listener::OnEvent);
    call();
    EXPECT_EQ(a.calls, 1);
    GameObject::Destroy(a.gameObject());
    // Destruction waits for the end of the frame. After this, a refers to a dead object and must
    // not be read.
    Frames();
    EXPECT_FALSE(call.TargetAlive());
    call();  // must not touch freed memory
}

}  // namespace
}  // namespace mw

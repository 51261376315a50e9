/*
 * Checks PeoplePresentation on small hand-built figures: the animation it plays, the choice
 * between two heads and the wearing of a hat. Figure lays out the parts and adds the component,
 * but the component starts with the next frame, so most tests call Frames before they use it.
 * After that, Play, ShowHatIfPresent and the haircut changes take effect within the call, while
 * destroyed objects need another frame to go.
 */
#include <gtest/gtest.h>

#include "Vornhollow/GameFrames.h"
#include "Vornhollow/GameReset.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/view/people/PeoplePresentation.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// The look of a walking person: the clip its animator plays, its two heads and the hat it wears.
namespace Vornhollow {
namespace {

class PresentationTest : public testing::Test {
protected:
    // Resets on both sides, so a test neither inherits state nor leaves its figures to the next
    // suite.
    void SetUp() override { test::ResetGame(); }
    void TearDown() override { test::ResetGame(); }

    /// A figure with a neck holding the head of that name and a bad haircut, as the figures' parts are laid out.
    PeoplePresentation& Figure(const std::string& head = "Head") {
        auto& figure = mw::GameObject::Create("M_civilian_0");
        // The animator and the heads are in place before PeoplePresentation is added, so they are
        // there when it starts.
        figure.AddComponent<mw::Animator>();
        auto& neck = mw::GameObject::Create("Neck", &figure);
        mw::GameObject::Create(head, &neck);
        // Starts off, so the regular head is the one that shows until a haircut swaps them.
        mw::GameObject::Create("BadHead", &neck).SetActive(false);
        return figure.AddComponent<PeoplePresentation>();
    }
};

// Head_veil shows that an ending after the underscore is not enough: the name has to contain one
// of the known kinds of headwear.
TEST_F(PresentationTest, AHeadsNameTellsWhetherItWearsSomethingOfItsOwn) {
    const std::vector<std::pair<std::string, bool>> heads{
        {"Head", false},         {"Head_cap", true},      {"Head_beret", true},  {"Head_police", true},
        {"Head_worker", true},   {"Head_nurse", true},    {"Head_farmer", true}, {"Head_bandit", true},
        {"Head_santahat", true}, {"Head_strawhat", true}, {"Head_veil", false},
    };
    for (const auto& [head, wears] : heads) {
        auto& person = Figure(head);
        // No frame has passed since the figure was made, so the answer must not depend on the
        // component having started.
        EXPECT_EQ(person.HeadHasPredefinedHat(), wears) << head;
        mw::GameObject::Destroy(person.gameObject());
        test::Frames();
    }
}

// Before the start, Play just remembers the request, and a later one replaces it. The walk is
// asked for at speed 2 but comes out at 1, so the speed does not carry over the start.
TEST_F(PresentationTest, AStateAskedForBeforeTheStartPlaysAtItAndEachChangeClearsTheLast) {
    auto& person = Figure();
    auto& animator = *person.gameObject().GetComponent<mw::Animator>();
    person.Play("", 1);
    person.Play(PeoplePresentation::ANI_TEXT, 2);
    person.Play(PeoplePresentation::ANI_WALK, 2);
    EXPECT_TRUE(person.currentAnimation.empty()) << "nothing plays before the figure starts";
    test::Frames();
    EXPECT_EQ(person.currentAnimation, PeoplePresentation::ANI_WALK) << "the last asked for";
    EXPECT_EQ(person.speed, 1);
    EXPECT_TRUE(animator.GetBool(PeoplePresentation::ANI_WALK));

    // Once started, Play acts at once. An animation's name is also the name of a bool in the
    // animator, so the old one has to be cleared or two would be set together.
    person.Play(PeoplePresentation::ANI_RUN, 2);
    EXPECT_FALSE(animator.GetBool(PeoplePresentation::ANI_WALK));
    EXPECT_TRUE(animator.GetBool(PeoplePresentation::ANI_RUN));
    EXPECT_EQ(animator.speed, 2);

    person.SetEnabled(false);
    EXPECT_FALSE(animator.GetBool(PeoplePresentation::ANI_RUN)) << "a disabled figure stops";
    EXPECT_TRUE(person.currentAnimation.empty());
    EXPECT_EQ(person.speed, 1);
}

TEST_F(PresentationTest, AHatIsPutOnOnceOnlyWhereTheHeadHasNoneAndComesOffAgain) {
    LogCapture log(true);
    auto& hatTemplate = mw::GameObject::Create("m_SharkHat01");
    // The template is off, so the worn copy has to be switched on by itself to be seen.
    hatTemplate.SetActive(false);
    auto& person = Figure();
    test::Frames();
    person.data = PeopleProxy::GetNewPeopleData("M_civilian_0");
    person.ShowHatIfPresent();
    EXPECT_EQ(log.errors.back(),
              "PeoplePresentation.ShowHatIfPresent Wont show hat because hatdata ist not set for M_civilian_0");

    // Position and scale are both 0.16, yet the hat ends up at height 0.41 and size 1, so neither
    // number reaches the transform as it stands.
    person.data->hatData = HatPresentationData{"m_SharkHat01", 0.16f, 0.16f, &hatTemplate};
    person.ShowHatIfPresent();
    auto* worn = person.hat.TryGet();
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->name(), "m_SharkHat01");
    EXPECT_EQ(worn->parent()->name(), "Neck") << "beside the head, so that it follows the head";
    EXPECT_TRUE(worn->activeSelf());
    EXPECT_NEAR(worn->transform().localPosition().y, 0.41f, 1e-4f) << "on the top of the head";
    EXPECT_NEAR(worn->transform().localScale().x, 1, 1e-4f) << "the common hat at its own size";
    person.ShowHatIfPresent();
    EXPECT_EQ(person.hat.TryGet(), worn) << "the same hat is not put on twice";
    EXPECT_EQ(log.all.back(), "PeoplePresentation.ShowHatIfPresent wont reset hat");

    person.RemoveHat();
    test::Frames();
    EXPECT_FALSE(person.hat.TryGet());

    auto& capped = Figure("Head_cap");
    test::Frames();
    // The same data, hat included, goes to the second figure, so the refusal can come from nothing
    // but its head.
    capped.data = person.data;
    capped.ShowHatIfPresent();
    EXPECT_FALSE(capped.hat.TryGet());
    EXPECT_EQ(log.errors.back(), "PeoplePresentation.ShowHatIfPresent wont show hat because there is one predefined");
}

// The swap works by switching the two heads on and off; both stay in the scene, which is what
// makes it reversible.
TEST_F(PresentationTest, TheBadHaircutAndTheRegularHeadTakeTurnsAndNeedBothHeads) {
    LogCapture log;
    auto& person = Figure();
    test::Frames();
    person.ChangeToBadHaircut();
    EXPECT_FALSE(person.presetHead->activeSelf());
    EXPECT_TRUE(person.badHead->activeSelf());
    person.ChangeToRegularHead();
    EXPECT_TRUE(person.presetHead->activeSelf());
    EXPECT_FALSE(person.badHead->activeSelf());
    EXPECT_TRUE(log.errors.empty());

    mw::GameObject::Destroy(*person.badHead);
    test::Frames();
    // With one head missing the change is refused before anything is switched off; otherwise the
    // person would be left without a head.
    person.ChangeToBadHaircut();
    EXPECT_EQ(log.errors, std::vector<std::string>{"PeoplePresentation heads not set for M_civilian_0"});
    EXPECT_TRUE(person.presetHead->activeSelf());
}

}  // namespace
}  // namespace Vornhollow

/*
 * Checks that audio sources and spline paths come out of scene XML with the right values. The
 * fixture turns markup into root objects, or into the error text, and the tests read the
 * components back from them. The sound file is generated for the test, so the expected clip length
 * is known.
 */
#include <gmock/gmock.h>

using testing::HasSubstr;

#include "SoundFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Failure.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/scene/files/SceneFileTestSupport.h"

namespace mw {
namespace {

using MediaSceneFileTest = SceneFileTest;

TEST_F(MediaSceneFileTest, SoundSourcesAndSplinesComeFromSceneFiles) {
    const auto wav = testing_sounds::Wav(0.75);
    Write("Sounds/CashRegister.wav", std::string(wav.begin(), wav.end()));
    // The clip path has no extension although the file was written as CashRegister.wav.
    const auto roots = Load(R"(
      <Object name="CashRegister" with="AudioSource" clip="Sounds/CashRegister"/>
      <Object name="BgSound" with="AudioSource" stream="true" loop="true"/>
      <Object name="Lane_Tram" with="BezierSplineComponent" loop="true" position="0 0 100"
              points="0 0 0, 0 0 -4, 0 0 4,  20 0 10, 16 0 10, 24 0 10"/>)");
    ASSERT_EQ(roots.size(), 3u);

    const auto& effect = *roots[0]->GetComponent<AudioSource>();
    ASSERT_TRUE(effect.clip);
    EXPECT_EQ(effect.clip->name(), "CashRegister");
    EXPECT_FLOAT_EQ(effect.clip->length(), 0.75f);
    const auto& music = *roots[1]->GetComponent<AudioSource>();
    EXPECT_TRUE(music.stream && music.loop);
    EXPECT_FALSE(music.clip);

    const auto& lane = *roots[2]->GetComponent<BezierSplineComponent>();
    EXPECT_EQ(lane.PointCount(), 2);
    EXPECT_TRUE(lane.localSpline().Loop());
    // Points come in threes, a position and two handles, so six vectors give two points. The
    // second position (20, 0, 10) plus the object's (0, 0, 100) gives (20, 0, 110).
    EXPECT_EQ(lane.PointPosition(1), Vec3(20, 0, 110));
}

TEST_F(MediaSceneFileTest, AMissingSoundIsAnErrorOfTheFileAndAHandleShortAFailure) {
    EXPECT_THAT(ErrorOf(R"(<Object with="AudioSource" clip="Sounds/Nothing"/>)"), HasSubstr("no sound at"));

    const int failures = Failure::Count();
    // Two vectors are one short of a whole point: the load still succeeds, but it reports one
    // failure and the spline stays empty.
    const auto roots = Load(R"(<Object with="BezierSplineComponent" points="0 0 0, 1 0 0"/>)", "screens/Lane.xml");
    EXPECT_EQ(Failure::Count(), failures + 1);
    EXPECT_EQ(roots[0]->GetComponent<BezierSplineComponent>()->PointCount(), 0);
}

}  // namespace
}  // namespace mw

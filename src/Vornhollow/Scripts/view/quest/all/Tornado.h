#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace mw {
class BezierSplineComponent;
class BoxCollider;
}  // namespace mw

namespace Vornhollow {

/// Someone the tornado carries round.
struct PeopleRotator {
    /// Seconds turning.
    float progress = 0;
    float speed = 1;
    mw::Ref<mw::GameObject> people;
    int uid = -1;
};

/// The funnel of the tornado quest: it travels its course once every five minutes of real play, whatever the game
/// speed, and whirls the people it took on a circle that bobs up and down its height. It can be tapped only while it
/// holds someone; each tap lets one go.
class Tornado : public QuestElement {
public:
    static constexpr float SECONDS_PER_COURSE = 300;
    static constexpr float GROUND_Y = 0.1f;

    mw::Ref<mw::BezierSplineComponent> spline;
    /// Where on the course it is, 0 to 1.
    float progress = 0;
    std::vector<PeopleRotator> rotatingPeople;
    float roRadius = 6;
    float height = 20;
    mw::Ref<mw::BoxCollider> collider;

    std::string_view TypeName() const override { return "Tornado"; }

    /// Takes in a figure of the person template of that presentation class; a class without one takes in nothing.
    void AddPeople(const std::string& presClass, int uid);
    /// Lets one person go, picked at random, and gives where they were; zero when it held nobody.
    mw::Vec3 RemoveAnyPeople();
    /// One frame of travel and whirling.
    void Step(float seconds);

    BOOST_DESCRIBE_CLASS(Tornado, (QuestElement), (spline, progress, roRadius, height), (), ())

protected:
    void OnEnable() override;
    void Update() override;

private:
    void UpdateCollider();

    bool setUp_ = false;
};

}  // namespace Vornhollow

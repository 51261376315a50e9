#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Circles the camera of a popup's view around the inhabitant it shows, always looking at them.
namespace Vornhollow {

class RotateAroundTransform : public mw::Component {
public:
    static constexpr float kDegreesPerFrame = 0.2f;

    std::string_view TypeName() const override { return "RotateAroundTransform"; }

    RotateAroundTransform& Setup(mw::GameObject& person);
    static mw::Vec3 RotatePointAroundPivot(mw::Vec3 point, mw::Vec3 pivot, mw::Vec3 angles);

    float angle() const { return rotateAroundAngles; }

    BOOST_DESCRIBE_CLASS(RotateAroundTransform, (mw::Component), (), (), ())

protected:
    void Update() override;

private:
    mw::Ref<mw::GameObject> peopleTrans;
    float rotateAroundAngles = 0;
};

}  // namespace Vornhollow

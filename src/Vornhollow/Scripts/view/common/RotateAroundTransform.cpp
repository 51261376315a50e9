#include "Vornhollow/Scripts/view/common/RotateAroundTransform.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(RotateAroundTransform);

namespace {

const mw::Vec3 kFromPerson{3, 4, 3};
const mw::Vec3 kHead{0, 1, 0};
// The share of the way to the person's head that the camera does not draw.
constexpr float kClearOfPerson = 0.7f;

}  // namespace

RotateAroundTransform& RotateAroundTransform::Setup(mw::GameObject& person) {
    peopleTrans = mw::Ref<mw::GameObject>(&person);
    rotateAroundAngles = 0;
    return *this;
}

mw::Vec3 RotateAroundTransform::RotatePointAroundPivot(mw::Vec3 point, mw::Vec3 pivot, mw::Vec3 angles) {
    return pivot + mw::FromEuler(angles) * (point - pivot);
}

void RotateAroundTransform::Update() {
    auto* person = peopleTrans.TryGet();
    if (!person) return;
    const mw::Vec3 p = person->transform().position();
    // The offsets are a figure of natural size's: a figure drawn larger is framed from as much farther away.
    const float size = person->transform().lossyScale().y;
    const mw::Vec3 head = p + kHead * size;
    const mw::Vec3 position = RotatePointAroundPivot(p + kFromPerson * size, head, {0, rotateAroundAngles, 0});
    // Per frame, not per second: the frame rate is the same on every host.
    rotateAroundAngles += kDegreesPerFrame;
    auto& own = transform();
    own.SetLocalScale(mw::Vec3(1));
    own.SetPosition(position);
    own.LookAt(head);
    // Whatever stands between the camera and the person, a tree or a wall, is left out of the picture.
    if (auto* camera = gameObject().GetComponent<mw::Camera>())
        camera->nearClipPlane = kClearOfPerson * glm::distance(position, head);
}

}  // namespace Vornhollow

#pragma once

#include <memory>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace mw

// The camera of the building previews: it films a turning copy of one building's model, away from the city, into a
// texture that a popup's image shows. One camera, one texture and at most one copy serve every preview.
namespace Vornhollow {

class BuildingReferences;

class PrefabCam : public mw::Component {
public:
    static inline mw::Ref<PrefabCam> instance;
    static constexpr int kLayer = 8;
    static constexpr int kTextureSize = 512;
    /// The height in metres that the camera frames, foot to top.
    static constexpr float kFramedHeight = 16;

    /// Where the copy stands.
    mw::Ref<mw::GameObject> container;
    std::shared_ptr<mw::RenderTexture> renderTexture;
    mw::Ref<mw::Camera> cam;
    mw::Ref<mw::RawImage> currentImg;
    mw::Ref<mw::GameObject> currentObj;

    std::string_view TypeName() const override { return "PrefabCam"; }

    /// Shows a turning copy of the building in `img`, in place of any earlier copy.
    void StartRenderInto(mw::RawImage& img, BuildingReferences& building);
    void StopRender();
    /// Stops only a preview shown in `img`: a popup that closes as another opens leaves the new one's preview be.
    void StopRenderInto(const mw::RawImage& img);

    BOOST_DESCRIBE_CLASS(PrefabCam, (mw::Component), (container), (), ())

protected:
    void Awake() override;

private:
    void DestroyCopy();
    void SwitchCamera(bool on);
};

}  // namespace Vornhollow

#pragma once

#include <memory>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace mw {
class Camera;
class RenderTexture;
}  // namespace mw

// While a popup is open, the main camera draws into a texture of its own instead of the screen, so the city behind
// the popup costs nothing; it draws to the screen again when the popup closes.
namespace Vornhollow {

class CameraFreezeOnPopup : public mw::Component {
public:
    mw::Ref<mw::Camera> mainCam;
    std::shared_ptr<mw::RenderTexture> rt;

    std::string_view TypeName() const override { return "CameraFreezeOnPopup"; }

    void FreezeCamera(const EventData& ed);

    BOOST_DESCRIBE_CLASS(CameraFreezeOnPopup, (mw::Component), (), (), ())

protected:
    void Start() override;

private:
    mw::Routine FreezeCam();
    mw::Routine ShowCam();

    bool frozenWanted_ = false;
    mw::RoutineHandle freezing_;
};

}  // namespace Vornhollow

/*
 * Reacts to the popup event by starting one of two routines on the main camera. FreezeCam waits
 * for the end of the frame, redirects the camera to a new texture and renders once; ShowCam undoes
 * this. The flag frozenWanted_ holds the latest request, so a waiting freeze can tell that it is
 * out of date.
 */
#include "Vornhollow/Scripts/view/CameraFreezeOnPopup.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CameraFreezeOnPopup);

void CameraFreezeOnPopup::Start() {
    mainCam = mw::Ref<mw::Camera>(mw::Camera::main());
    ScreenProxy::instance().Listen(true, ScreenProxy::EVENT_SHOW_POPUP, {this, &CameraFreezeOnPopup::FreezeCamera});
}

void CameraFreezeOnPopup::FreezeCamera(const EventData& ed) {
    frozenWanted_ = ed.DataInt() == 1;
    if (frozenWanted_) {
        freezing_ = StartRoutine(FreezeCam());
        return;
    }
    StopRoutine(freezing_);
    StartRoutine(ShowCam());
}

mw::Routine CameraFreezeOnPopup::FreezeCam() {
    co_await mw::EndOfFrame();
    // A popup shown and hidden in the same frame must not leave the camera drawing off screen.
    if (!frozenWanted_) co_return;
    auto* camera = mainCam.TryGet();
    if (!camera) co_return;
    // The texture is sized in physical pixels: a width of 400 at a pixel ratio of 2 gives 800.
    const int width = static_cast<int>(static_cast<float>(mw::Screen::width()) * mw::Screen::pixelRatio());
    const int height = static_cast<int>(static_cast<float>(mw::Screen::height()) * mw::Screen::pixelRatio());
    rt = std::make_shared<mw::RenderTexture>(width, height);
    camera->targetTexture = rt;
    camera->Render();
    co_await mw::NextFrame();
}

mw::Routine CameraFreezeOnPopup::ShowCam() {
    // The camera is detached first, then the component drops its own hold on the texture.
    if (auto* camera = mainCam.TryGet()) camera->targetTexture.reset();
    rt.reset();
    co_await mw::NextFrame();
}

}  // namespace Vornhollow

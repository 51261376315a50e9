#include "Vornhollow/Scripts/view/overlays/VideoClipMediator.h"

#include <algorithm>
#include <cmath>

#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/utils/AdsHandler.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/services/StandInAdsSdk.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(VideoClipMediator);

namespace {

// Where the city's camera looks on the ground, and from which side.
struct Aim {
    mw::Vec3 pivot{0};
    // In radians around the vertical axis, zero towards +z and growing towards +x, which is why
    // Fly takes the sine for x and the cosine for z.
    float angle = 0;
};

// Follows the view ray down to the ground at height 0: from height 100 with a forward y of -0.5 it
// travels 200. A view that is nearly level or looks up would land far away or never, so it takes
// 100 instead. Without a main camera the aim is the origin at angle 0.
Aim CityAim() {
    const auto* main = mw::Camera::main();
    if (!main) return {};
    const auto& view = main->gameObject().transform();
    const mw::Vec3 from = view.position();
    const mw::Vec3 ahead = view.forward();
    const float down = ahead.y < -0.05f ? -from.y / ahead.y : 100;
    const mw::Vec3 pivot{from.x + ahead.x * down, 0, from.z + ahead.z * down};
    return {pivot, std::atan2(from.x - pivot.x, from.z - pivot.z)};
}

// The middle of the square picture that fills the screen's shape, upright.
mw::Rect Cropped() {
    // The height counts as at least 1, so it never divides by zero. At 1080 by 1920 the aspect is
    // 0.5625 and x runs from about 0.22 to 0.78; a wide screen cuts the height in the same way.
    const float aspect =
        static_cast<float>(mw::Screen::width()) / static_cast<float>(std::max(1, mw::Screen::height()));
    if (aspect < 1) return {{0.5f - aspect / 2, 1}, {0.5f + aspect / 2, 0}};
    const float tall = 1 / aspect;
    return {{0, 0.5f + tall / 2}, {1, 0.5f - tall / 2}};
}

}  // namespace

void VideoClipMediator::OnStartUpMediator(bool start) {
    // Ends a clip still playing before the callbacks are replaced; it does nothing when none
    // plays.
    Stop();
    content->SetActive(false);
    if (auto* camera = clipCamera.TryGet()) camera->SetEnabled(false);
    auto* ads = mw::StandInAdsSdk::Find();
    if (!ads) return;
    if (!start) return ads->SetScreen({});
    const mw::Ref<VideoClipMediator> self(this);
    ads->SetScreen({.play =
                        [self](const std::string& placement) {
                            if (auto* alive = self.TryGet()) alive->Play(placement);
                        },
                    .stop =
                        [self] {
                            if (auto* alive = self.TryGet()) alive->Stop();
                        }});
}

void VideoClipMediator::Play(const std::string& placement) {
    Log("VideoClipMediator Play " + placement);
    AdsHandler::OnApplicationPause(true);
    const Aim aim = CityAim();
    pivot_ = aim.pivot;
    startAngle_ = aim.angle;
    elapsed_ = 0;
    playing_ = true;
    content->SetActive(true);
    if (auto* camera = clipCamera.TryGet()) {
        auto picture = camera->OpenPicture(kPicturePixels);
        if (auto* image = clipImage.TryGet()) {
            image->ShowPicture(std::move(picture));
            image->uvRect = Cropped();
        }
    }
    // Places the camera and the countdown at once, without waiting for the next Update.
    Fly();
}

void VideoClipMediator::Stop() {
    // Only a playing clip is taken down, so the pause that Play began is lifted once.
    if (!playing_) return;
    playing_ = false;
    if (auto* image = clipImage.TryGet()) image->ShowPicture(nullptr);
    if (auto* camera = clipCamera.TryGet()) camera->ClosePicture();
    content->SetActive(false);
    AdsHandler::OnApplicationPause(false);
}

void VideoClipMediator::Fly() {
    auto* camera = clipCamera.TryGet();
    if (!camera) return;
    // Nine degrees a second makes 45 degrees over the five seconds, starting from the side the
    // city's camera looks from.
    const float angle = startAngle_ + glm::radians(kDegreesPerSecond * elapsed_);
    auto& view = camera->gameObject().transform();
    view.SetPosition(pivot_ +
                     mw::Vec3{std::sin(angle) * kFlightRadius, kFlightHeight, std::cos(angle) * kFlightRadius});
    view.SetLocalScale(mw::Vec3(1));
    view.LookAt(pivot_);
    // Rounded up, it reads 5 at the start, 1 at 4.2 seconds and 0 at the end.
    const int left = static_cast<int>(std::ceil(kClipSeconds - elapsed_));
    widget::Show(countdownText, PresentationUtil::Trans("video_clip_seconds", std::max(left, 0)));
}

void VideoClipMediator::Update() {
    if (!playing_) return;
    elapsed_ += mw::Time::deltaTime();
    Fly();
    if (elapsed_ < kClipSeconds) return;
    if (auto* ads = mw::StandInAdsSdk::Find()) ads->Finish(mw::StandInAdsSdk::Outcome::Rewarded);
}

void VideoClipMediator::OnCloseButton() {
    SoundProxy::instance().PlayButton();
    if (auto* ads = mw::StandInAdsSdk::Find()) ads->Finish(mw::StandInAdsSdk::Outcome::Closed);
}

}  // namespace Vornhollow

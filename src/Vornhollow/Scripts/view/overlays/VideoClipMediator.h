#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"

namespace mw {
class Camera;
class Label;
class RawImage;
}  // namespace mw

// The rewarded video of the game's own: a few seconds of the city seen from a camera circling high above it, over the
// whole screen, with the seconds left and a close button. Seen to the end it rewards; closed early it does not.
namespace Vornhollow {

class VideoClipMediator : public DefaultMediator {
public:
    static constexpr float kClipSeconds = 5;
    static constexpr int kPicturePixels = 1024;
    /// The circle the camera flies, around the point the city's camera looks at.
    static constexpr float kFlightRadius = 170;
    static constexpr float kFlightHeight = 130;
    static constexpr float kDegreesPerSecond = 9;

    mw::Ref<mw::Camera> clipCamera;
    mw::Ref<mw::RawImage> clipImage;
    mw::Ref<mw::Label> countdownText;

    std::string_view TypeName() const override { return "VideoClipMediator"; }

    void OnStartUpMediator(bool start) override;
    void OnCloseButton();

    BOOST_DESCRIBE_CLASS(VideoClipMediator, (DefaultMediator), (clipCamera, clipImage, countdownText, OnCloseButton),
                         (), ())

protected:
    void Update() override;

private:
    void Play(const std::string& placement);
    void Stop();
    void Fly();

    bool playing_ = false;
    float elapsed_ = 0;
    mw::Vec3 pivot_{0};
    float startAngle_ = 0;
};

}  // namespace Vornhollow

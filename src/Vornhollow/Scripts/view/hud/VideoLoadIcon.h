#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// A small sign beside a video button: loading until a rewarded video is first ready, then available for good.
namespace Vornhollow {

class VideoLoadIcon : public mw::Component {
public:
    mw::Ref<mw::GameObject> imgAvailable;
    mw::Ref<mw::GameObject> imgLoading;
    bool isReady = false;
    /// Seconds until the next look.
    float nextCheckUpdate = 1;

    std::string_view TypeName() const override { return "VideoLoadIcon"; }

    BOOST_DESCRIBE_CLASS(VideoLoadIcon, (mw::Component), (imgAvailable, imgLoading), (), ())

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowReady(bool ready);
};

}  // namespace Vornhollow

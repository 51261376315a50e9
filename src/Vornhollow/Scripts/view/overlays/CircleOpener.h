#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/tween/TweenHandle.h"

namespace mw {
class RectTransform;
}

// Opens the first view of the city with an iris: a ring that covers the screen and whose round hole grows until
// the whole city shows. It plays once per run, at the end of the first city load, and then goes away.
namespace Vornhollow {

class CircleOpener : public DefaultMediator {
public:
    static constexpr float kOpenSeconds = 1;

    /// The ring; its outline is what covers the screen, so its hole is round whatever its size.
    mw::Ref<mw::RectTransform> maskTransform;
    /// How far the ring reaches beyond its hole, in canvas units: past every corner of the tallest screen.
    float ringWidth = 3000;

    std::string_view TypeName() const override { return "CircleOpener"; }

    void OnStartUpMediator(bool start) override;
    void OnUpdateCurOpen();
    void Completed();

    float opening() const { return curOpen; }

    BOOST_DESCRIBE_CLASS(CircleOpener, (DefaultMediator), (maskTransform, ringWidth), (), ())

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    float curOpen = 0;
    bool started_ = false;
    bool completed_ = false;
    mw::TweenHandle opening_;
};

}  // namespace Vornhollow

#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// A small clock with a time and a bar: a fixed duration on a grey clock, or the time left of a running range or
// countdown on a lit one with the bar filled as far as it has passed.
namespace Vornhollow {

struct TimeRange;

class IdleTimeProgressBarSmall : public mw::Component {
public:
    mw::Ref<mw::Label> timeText;
    mw::Ref<mw::UiImage> progressBarCurrent;
    mw::Ref<mw::GameObject> clockActive;
    mw::Ref<mw::GameObject> clockInactive;

    std::string_view TypeName() const override { return "IdleTimeProgressBarSmall"; }

    void SetFixedTime(int seconds);
    void SetTimeLeft(const TimeRange& tr);
    /// A running countdown of `seconds` left out of the `fromSeconds` it started with: the bar fills as it runs.
    void SetCountdown(int seconds, int fromSeconds);

    BOOST_DESCRIBE_CLASS(IdleTimeProgressBarSmall, (mw::Component),
                         (timeText, progressBarCurrent, clockActive, clockInactive), (), ())

private:
    void Show(bool running, int seconds, float fill);
};

}  // namespace Vornhollow

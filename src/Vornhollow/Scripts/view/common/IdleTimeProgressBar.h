#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace mw {
class Label;
}  // namespace mw

// The idle-time tiers as a bar over a whole day: how far the current time reaches, and, blinking behind it, how far
// one more video would take it, with a gem at the last tier.
namespace Vornhollow {

class IdleTimeProgressBar : public mw::Component {
public:
    mw::Ref<mw::Label> timeText;
    mw::Ref<mw::GameObject> progressBarBG;
    mw::Ref<mw::GameObject> progressBarCurrent;
    mw::Ref<mw::GameObject> progressBarNext;
    mw::Ref<mw::GameObject> gemIcon;
    mw::Ref<mw::GameObject> gemText;
    bool isBlinking = false;
    int curIndex = -1;
    int curSec = -1;
    bool frameWaited = false;

    std::string_view TypeName() const override { return "IdleTimeProgressBar"; }

    /// The city's maximum idle time.
    void UpdateIdleTime();
    /// The video booster's time left.
    void UpdateDoubleCashBooster();
    void UpdateValues(int currentTimeIndex, int secLeft);
    void SetProgressBar(const mw::Ref<mw::GameObject>& bar, float percent);
    void AdjustBarSizes(mw::GameObject& bar, float percent);
    float GetWidth() const;
    void StartBlinking();

    BOOST_DESCRIBE_CLASS(IdleTimeProgressBar, (mw::Component),
                         (timeText, progressBarBG, progressBarCurrent, progressBarNext, gemIcon, gemText), (), ())

protected:
    void OnEnable() override { StartBlinking(); }
    void OnDisable() override;

private:
    mw::Routine AdjustAfterFrame(mw::Ref<mw::GameObject> bar, float percent);
};

}  // namespace Vornhollow

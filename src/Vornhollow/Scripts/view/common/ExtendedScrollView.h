#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace mw {
class ScrollView;
}

// A scroll view that can bring one of its content's children to the top, at once or smoothly; a drag stops it.
namespace Vornhollow {

class ExtendedScrollView : public mw::Component {
public:
    static constexpr float kBelowTop = 70;
    static constexpr float kSpeed = 2500;

    mw::Ref<mw::ScrollView> scrollRectComp;

    std::string_view TypeName() const override { return "ExtendedScrollView"; }

    void NavigateToChildIndex(int index, bool instantly);
    void StopCurrentlyRunningNavigation();
    void SnapInstantlyToChild(int index);

    bool navigating() const { return navigation_.running(); }

    BOOST_DESCRIBE_CLASS(ExtendedScrollView, (mw::Component), (), (), ())

protected:
    void Awake() override;

private:
    mw::Routine SnapSmoothlyToChild(int index);
    /// The content's anchored position that puts child `index` just below the top.
    mw::Vec2 TargetFor(int index) const;

    mw::RoutineHandle navigation_;
};

}  // namespace Vornhollow

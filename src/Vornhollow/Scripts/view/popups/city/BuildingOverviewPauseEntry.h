#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
}

// The pause row of a building popup: it pauses a running building by hand or lets a paused one run again.
namespace Vornhollow {

class BuildingOverviewPauseEntry : public mw::Component {
public:
    mw::Ref<mw::Label> title;
    /// Shown while the building is paused.
    mw::Ref<mw::GameObject> pauseState;
    /// Shown while it runs.
    mw::Ref<mw::GameObject> continueState;
    int buildingUid = 0;
    bool isPaused = false;

    std::string_view TypeName() const override { return "BuildingOverviewPauseEntry"; }

    void Setup(int pBuildingUid, bool pIsPaused);
    /// Resumes by hand.
    void OnPauseButton();
    /// Pauses by hand.
    void OnContinueButton();

    BOOST_DESCRIBE_CLASS(BuildingOverviewPauseEntry, (mw::Component),
                         (title, pauseState, continueState, OnPauseButton, OnContinueButton), (), ())
};

}  // namespace Vornhollow

#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// The pause switch of a service building's popup: a play face while paused, a pause face while running. It will not
// let a building run again while a utility it needs is short.
namespace Vornhollow {

class PauseButton : public mw::Component {
public:
    mw::Ref<mw::GameObject> bgNormal;
    mw::Ref<mw::GameObject> bgPaused;
    mw::Ref<mw::GameObject> iconPlay;
    mw::Ref<mw::GameObject> iconPause;
    int buildingUid = 0;

    std::string_view TypeName() const override { return "PauseButton"; }

    void Setup(int pBuildingUid);
    void UpdateState();
    void OnButtonClick();

    BOOST_DESCRIBE_CLASS(PauseButton, (mw::Component), (bgNormal, bgPaused, iconPlay, iconPause, OnButtonClick), (), ())
};

}  // namespace Vornhollow

#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

class StatuePresentation;

/// What lies over the flight around a new statue: a line about it and the button that collects its reward. A tap
/// anywhere else ends the flight at once. The reward is the player's once the statue stands: however the flight ends
/// (by itself, by that tap, by a pause, by quitting), a reward not yet collected is paid then.
class StatueInfoMediator : public DefaultMediator {
public:
    mw::Ref<mw::Label> title;
    mw::Ref<mw::GameObject> collectButton;
    mw::Ref<mw::Label> collectButtonTitle;
    mw::Ref<mw::Label> collectButtonValue;
    mw::Ref<StatuePresentation> currentStatuePres;

    void OnStartUpMediator(bool start) override;
    void OnBeginStatueAnimation(const EventData& data);
    void OnEndStatueAnimation(const EventData& data);
    void OnCollectRewardButton();
    void OnBackgroundButtonPressed();
    void OnApplicationQuit() override;

    std::string_view TypeName() const override { return "StatueInfoMediator"; }
    BOOST_DESCRIBE_CLASS(StatueInfoMediator, (DefaultMediator),
                         (title, collectButton, collectButtonTitle, collectButtonValue, OnCollectRewardButton,
                          OnBackgroundButtonPressed),
                         (), ())

private:
    void CollectOnce();

    bool rewardPending_ = false;
};

}  // namespace Vornhollow

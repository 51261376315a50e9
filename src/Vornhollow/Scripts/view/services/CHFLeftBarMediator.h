#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/core/Math.h"

// The bar at the left of the city with one button per service. Closed, only its open button shows, with a badge
// while any incident runs; open, it slides out with the three services, and slides back by itself after a while or
// when the player turns to the bottom bar.
namespace Vornhollow {

class CHFButton;
class TSequence;

class CHFLeftBarMediator : public DefaultMediator {
public:
    static constexpr float kCloseDistance = 130;
    static constexpr float kOpenSeconds = 10;

    mw::Ref<mw::GameObject> openButtonArrow;
    mw::Ref<mw::GameObject> listContent;
    mw::Ref<mw::GameObject> openButton;
    mw::Ref<mw::GameObject> openButtonBadge;
    /// Crime, health and fire, in that order.
    std::vector<mw::Ref<CHFButton>> buttons;
    bool isOpen = false;
    mw::Vec2 openPos{0};
    mw::Vec2 closePos{0};
    float aniTime = 0.75f;
    std::shared_ptr<TSequence> waitToClose;

    std::string_view TypeName() const override { return "CHFLeftBarMediator"; }

    void OnStartUpMediator(bool start) override;
    void OnOpenButton();
    void Open();
    void Close();

    BOOST_DESCRIBE_CLASS(CHFLeftBarMediator, (DefaultMediator),
                         (openButtonArrow, listContent, openButton, openButtonBadge, buttons, OnOpenButton), (), ())

private:
    void Listen(bool start);
    void OnOccurrenceChanged(const EventData& ed);
    void OnNavigation(const EventData& /*ed*/) { Close(); }
    void OnVisibilityChanged(const EventData& /*ed*/) { UpdateOpenButton(); }
    void UpdateOpenButton();
    void UpdateButtons();
    void ShowBadge();
    void KillAutoClose();
    void MoveTo(mw::Vec2 to, bool opening);
};

}  // namespace Vornhollow

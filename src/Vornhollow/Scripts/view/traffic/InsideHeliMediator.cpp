/*
 * Fills in the ride overlay for aircraft on top of the aircraft model. The enter event stores the
 * ridden figure in heli, puts the camera into it and sets the texts; the buttons then act on that
 * figure through the model or the leave command. Both the leave button and a landing go through
 * LeaveHeliCmd, while hiding the overlay is left to the leave event.
 */
#include "Vornhollow/Scripts/view/traffic/InsideHeliMediator.h"

#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/cmd/traffic/LeaveHeliCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(InsideHeliMediator);

namespace {

// Given in the order of ButtonKeys: parked, stopped, moving.
constexpr RideOverlay::ButtonKeys kHeliKeys{"heli_parking", "heli_continue", "heli_stop"};
// From the cabin the city lies below.
constexpr float kLookDown = 30;

}  // namespace

void InsideHeliMediator::OnStartUpMediator(bool start) {
    TakeContentTransform();
    auto& helis = HeliProxy::instance();
    helis.Listen(start, HeliProxy::EVENT_ENTER_INSIDE_HELI, {this, &InsideHeliMediator::OnShow});
    helis.Listen(start, HeliProxy::EVENT_LEAVE_INSIDE_HELI, {this, &InsideHeliMediator::OnLeave});
    helis.Listen(start, HeliProxy::EVENT_AUTO_LEAVE_HELI, {this, &InsideHeliMediator::OnAutoLeaveHeli});
    // Puts the overlay into its hidden state on start and stop alike, whatever was shown before.
    OnLeave(EventData::EMPTY());
}

void InsideHeliMediator::OnShow(const EventData& ed) {
    mw::Log::Debug("InsideHeliMediator OnShow");
    heli = ed.Get<mw::Ref<HeliClass>>();
    auto* figure = heli.TryGet();
    auto* camera = heliCamera.TryGet();
    if (!figure || !camera) return;
    ShowRide(*camera, figure->gameObject(), figure->camPos, kLookDown);
    // One overlay serves both kinds of aircraft, so the leave text is chosen anew for each ride: a
    // ZEPPELIN gets "leave_zeppelin", any other type, such as NEWS, "leave_heli".
    widget::Show(leaveHeliText,
                 PresentationUtil::Trans(figure->type == HeliType::ZEPPELIN ? "leave_zeppelin" : "leave_heli"));
    UpdateButtonText();
    SetSafeArea();
}

const RideOverlay::ButtonKeys& InsideHeliMediator::Keys() const { return kHeliKeys; }

std::optional<RideOverlay::RideState> InsideHeliMediator::State() const {
    const auto data = HeliProxy::instance().GetCurrentHeliData();
    // Without a current record there is no state, and UpdateButtonText then leaves the button as
    // it is.
    if (!data) return std::nullopt;
    return RideState{data->isParking, data->userStopped};
}

bool InsideHeliMediator::Stopped() const { return HeliProxy::instance().IsPaused(); }

void InsideHeliMediator::Stop() { HeliProxy::instance().PauseHeli(heli); }

void InsideHeliMediator::Continue() { HeliProxy::instance().ResumeHeli(heli); }

void InsideHeliMediator::Leave() { LeaveHeliCmd().Run(heli); }

void InsideHeliMediator::OnLeave(const EventData& /*ed*/) { HideRide(heliCamera); }

void InsideHeliMediator::OnAutoLeaveHeli(const EventData& ed) {
    mw::Log::Debug("InsideHeliMediator OnAutoLeaveHeli");
    // The figure comes from the event's record, so the command gets the aircraft that landed,
    // whatever heli holds.
    LeaveHeliCmd().Run(ed.DataRecord<HeliData>()->hc);
}

}  // namespace Vornhollow

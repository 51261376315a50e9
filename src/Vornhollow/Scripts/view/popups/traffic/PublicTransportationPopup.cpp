/*
 * Lists the vehicle kinds of the player's city and keeps their rows current while the popup is
 * open. Show builds rows when there are none or the city has changed, refreshes them, then
 * subscribes to added cars; Hide unsubscribes. Rows outlive a Hide, so reopening in the same city
 * costs only a refresh.
 */
#include "Vornhollow/Scripts/view/popups/traffic/PublicTransportationPopup.h"

#include <span>
#include <stdexcept>
#include <string>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"
#include "Vornhollow/Scripts/model/cmd/map/UnselectMainNavCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/traffic/PublicTransportationCarRow.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(PublicTransportationPopup);

namespace {

using enum CarType;
constexpr CarType kEveryCity[]{TAXI, BUS, SCOOLBUS};
constexpr CarType kTramCity[]{TAXI, BUS, SCOOLBUS, TRAM};
constexpr CarType kWaterCity[]{TAXI, BUS, SCOOLBUS, TRAIN, SAILBOAT, YACHT};

// City indexes 2 and 3 have lists of their own; any other index falls back to the basic three
// kinds. The order in a list is the order of the rows.
std::span<const CarType> OfferedTypes(int cityIndex) {
    if (cityIndex == 2) return kTramCity;
    if (cityIndex == 3) return kWaterCity;
    return kEveryCity;
}

}  // namespace

void PublicTransportationPopup::Show() {
    DefaultPopup::Show();
    widget::Show(title, PresentationUtil::Trans("services_transport"));
    const int city = PlayerProxy::instance().GetCityIndex();
    if (rows.empty() || city != lastCityIndex) MakeRows(city);
    // Calls the handler directly to fill new rows and to bring kept ones up to date, since cars
    // added while the popup was hidden were not reported to it.
    OnCarAdded(EventData::EMPTY());
    PublicTransportationProxy::instance().StartListening(PublicTransportationProxy::EVENT_CAR_ADDED,
                                                         {this, &PublicTransportationPopup::OnCarAdded});
}

void PublicTransportationPopup::Hide() {
    DefaultPopup::Hide();
    PublicTransportationProxy::instance().StopListening(PublicTransportationProxy::EVENT_CAR_ADDED,
                                                        {this, &PublicTransportationPopup::OnCarAdded});
    UnselectMainNavCmd().Run();
}

// The event's data is ignored: every live row is refreshed, whichever kind of car was added.
void PublicTransportationPopup::OnCarAdded(const EventData&) {
    for (const auto& row : rows)
        if (auto* alive = row.TryGet()) alive->UpdateValues();
}

// The old row objects are destroyed before the list is cleared, because clearing drops only the
// references to them.
void PublicTransportationPopup::MakeRows(int cityIndex) {
    for (const auto& row : rows)
        if (auto* alive = row.TryGet()) mw::GameObject::Destroy(alive->gameObject());
    rows.clear();
    lastCityIndex = cityIndex;
    for (const CarType ct : OfferedTypes(cityIndex)) {
        mw::GameObject& object = rowTemplate.Instantiate(list.TryGet());
        object.SetName(std::string(mw::EnumName(ct)));
        auto* row = object.GetComponent<PublicTransportationCarRow>();
        // Every row comes from the same template, so a wrong one fails on the first kind. The list
        // is then still empty, and the next Show tries to build again.
        if (!row) throw std::logic_error("the transit row template has no PublicTransportationCarRow");
        row->Setup(ct);
        rows.emplace_back(row);
    }
}

}  // namespace Vornhollow

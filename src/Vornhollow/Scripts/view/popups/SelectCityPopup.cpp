/*
 * Builds one row per city each time the popup is shown and keeps the rows current while it is
 * open. Show throws away the old rows, creates and sets up new ones, and then subscribes to two
 * events. The screen tick is passed on to each row, and a city unlock goes to the one row it
 * concerns. Hide ends both subscriptions.
 */
#include "Vornhollow/Scripts/view/popups/SelectCityPopup.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/SelectCityRow.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(SelectCityPopup);

void SelectCityPopup::OnStarted() {
    scaleContent = true;
    constantWidth = false;
}

void SelectCityPopup::Show() {
    // The references may outlive their objects, so each is checked before its object is destroyed.
    for (auto& row : rows)
        if (auto* alive = row.TryGet()) mw::GameObject::Destroy(alive->gameObject());
    rows.clear();
    widget::Show(popupTitle, PresentationUtil::Trans("cities"));
    // Runs to MAX_CITIES, not MAX_CITIES_AVAILABLE: rows past the available ones are made too and
    // show themselves as under development.
    for (int city = 0; city < PlayerProxy::MAX_CITIES; ++city) {
        mw::GameObject& object = rowTemplate.Instantiate(listContainer.TryGet());
        auto* row = object.GetComponent<SelectCityRow>();
        if (!row) throw std::logic_error("the city row template has no SelectCityRow");
        row->Setup(city);
        rows.emplace_back(row);
    }
    auto& player = PlayerProxy::instance();
    if (player.playerData) player.playerData->didShowCitySelect = true;
    player.SetDirty();
    DefaultPopup::Show();
    // After the show: showing it while it is open closes it first, and closing unsubscribes.
    Listen(true);
}

void SelectCityPopup::Hide() {
    DefaultPopup::Hide();
    Listen(false);
}

void SelectCityPopup::Listen(bool start) {
    // Starting and stopping pass the same object and method pair, so the two calls refer to the
    // same subscription.
    PlayerProxy::instance().Listen(start, PlayerProxy::EVENT_CITY_UNLOCKED, {this, &SelectCityPopup::OnCityUnlocked});
    ScreenProxy::instance().Listen(start, ScreenProxy::EVENT_SCREEN_TICK, {this, &SelectCityPopup::OnTick});
}

void SelectCityPopup::OnTick(const EventData& /*ed*/) {
    for (auto& row : rows)
        if (auto* alive = row.TryGet()) alive->OnTick();
}

void SelectCityPopup::OnCityUnlocked(const EventData& ed) {
    const int city = ed.DataInt();
    for (auto& row : rows) {
        auto* alive = row.TryGet();
        // Setup gave each row a different index, so the first match is the only one and the loop
        // can end there.
        if (!alive || alive->cityIndex != city) continue;
        // The state comes first, so the lock and unlock buttons are gone before the check mark
        // plays over the row.
        alive->UpdateState();
        alive->StartUnlockAnimation();
        return;
    }
}

}  // namespace Vornhollow

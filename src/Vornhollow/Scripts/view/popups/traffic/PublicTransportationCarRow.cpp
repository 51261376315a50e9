/*
 * Fills one vehicle kind's row from PublicTransportationProxy and handles its two buttons. Setup
 * fixes the kind, and UpdateValues then reads count, cap, price and income for it and stores the
 * price and the full flag. The buy handler works from those stored values, so a row has to be
 * refreshed before its button can answer correctly.
 */
#include "Vornhollow/Scripts/view/popups/traffic/PublicTransportationCarRow.h"

#include <map>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/traffic/BuyCarCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/MoveCamToCarCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/common/CommonBuyButtonLarge.h"
#include "Vornhollow/Scripts/view/common/CommonDataRow.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(PublicTransportationCarRow);

namespace {

// Returns a reference, so both the map and the empty fallback are static and outlive the call. A
// kind outside the map, such as UNKNOWN, gets the empty key.
const std::string& TitleKey(CarType ct) {
    static const std::map<CarType, std::string> keys{
        {CarType::TAXI, "reward_desc_cap"},          {CarType::BUS, "reward_desc_bus"},
        {CarType::SCOOLBUS, "reward_desc_scoolbus"}, {CarType::TRAM, "reward_desc_tram"},
        {CarType::TRAIN, "reward_desc_train"},       {CarType::SAILBOAT, "reward_desc_sailboat"},
        {CarType::YACHT, "reward_desc_yacht"}};
    static const std::string none;
    const auto found = keys.find(ct);
    return found == keys.end() ? none : found->second;
}

}  // namespace

void PublicTransportationCarRow::Setup(CarType ct) {
    // UpdateValues and both button handlers go by this kind, so Setup has to run before them.
    type = ct;
    if (auto* image = icon.TryGet()) image->texture = PresentationUtil::GetPublicTransportationCarSprite(ct);
    widget::Show(titleText, PresentationUtil::Trans(TitleKey(ct)));
}

void PublicTransportationCarRow::UpdateValues() {
    const auto& transit = PublicTransportationProxy::instance();
    const int cap = transit.MaxCars(type);
    const int count = transit.CountCars(type);
    costs = transit.GetPublicTransportationCarCosts(type);
    buyButton->Setup(costs);
    // Set on every refresh: a district unlocked raises the cap of a row that showed its maximum.
    buyButton->SetTitle("+1 " + PresentationUtil::Trans(TitleKey(type)));
    // A count above the cap also counts as full: 5 cars against a cap of 4 blocks buying just as 4
    // do.
    maxReached = count >= cap;
    widget::Show(totalText, std::to_string(count) + "/" + std::to_string(cap));

    const float income = transit.CalculateIncomeForCarType(type, false);
    // The flag asks for the income with one more vehicle. If the row earns 120 now and would earn
    // 150, the gain shown is the difference, 30.
    const float withOneMore = transit.CalculateIncomeForCarType(type, true);
    dataRow->Setup("income", PresentationUtil::CurrencyPerMin(income),
                   "+" + PresentationUtil::CurrencyPerMin(withOneMore - income));

    // Going from 2 cars to 3 animates the total. The first refresh, with prevCars at -1, does not,
    // nor does an equal or lower count.
    if (prevCars != -1 && prevCars < count) {
        if (auto* total = totalText.TryGet()) AnimateUtil::AnimateObjIncrease(total->gameObject());
    }
    prevCars = count;
    // Comes after the button's Setup and SetTitle, so that neither is applied over the maximum
    // state.
    if (maxReached) buyButton->SetMaxReached();
}

void PublicTransportationCarRow::OnBuyCarButton() {
    // The cap is checked before the money, so a full row shakes without naming a currency and
    // shows no toast.
    if (maxReached) return ShakeUtil::Shake(&gameObject());
    if (PlayerProxy::instance().CanAfford(costs)) return BuyCarCmd().RunForPublicTransportation(type);
    ShakeUtil::Shake(&gameObject(), costs.type);
    DefaultPopup::PopupToast(costs.type);
}

void PublicTransportationCarRow::OnSelectCarButton() {
    SoundProxy::instance().PlayButton();
    MoveCamToCarCmd().Run(type);
}

}  // namespace Vornhollow

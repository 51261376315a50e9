/*
 * Draws the rows of a department's popup from the service's record. For the rate and car rows,
 * Setup picks the texts and pictures of the service and UpdateValues redraws the numbers, so Setup
 * has to run first. The car row looks its record up again in CHFProxy at each use, and keeps the
 * last car count and the price between calls. Buying a car does not redraw the row directly; that
 * takes another UpdateValues.
 */
#include "Vornhollow/Scripts/view/popups/services/CHFBuildingRows.h"

#include <cmath>
#include <map>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/traffic/BuyCarCmd.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CHFBackground);
MW_REGISTER_COMPONENT(CHFRateRow);
MW_REGISTER_COMPONENT(CHFPeopleButton);
MW_REGISTER_COMPONENT(CHFBuildingCarsRow);

namespace {

struct CarRowTexts {
    const char* title;
    const char* car;
};

// The pointer leads into a static map, so it stays valid after the return. Null marks a service
// without car texts, at which the row's Setup stops.
const CarRowTexts* CarTextsFor(CHFType type) {
    static const std::map<CHFType, CarRowTexts> texts{
        {CHFType::CRIME, {"chf_policecars_city", "policecar"}},
        {CHFType::HEALTH, {"chf_emergencycars_city", "emergencycar"}},
        {CHFType::FIREEMERGENCY, {"chf_firetrucks_city", "firetruck"}},
    };
    const auto found = texts.find(type);
    return found == texts.end() ? nullptr : &found->second;
}

const char* RateTitleKey(CHFType type) {
    static const std::map<CHFType, const char*> keys{{CHFType::CRIME, "crimerate_in_city"},
                                                     {CHFType::HEALTH, "healthaccidents_in_city"},
                                                     {CHFType::FIREEMERGENCY, "fireaccidents_in_city"}};
    const auto found = keys.find(type);
    return found == keys.end() ? "" : found->second;
}

void SetHeight(mw::Component& row, float height) {
    if (auto* rect = row.GetComponent<mw::RectTransform>()) rect->sizeDelta.y = height;
}

}  // namespace

// The map holds pointers to this card's own members, so it is built at each call and cannot be
// static as the text tables are.
void CHFBackground::Setup(CHFType chfType) {
    const std::map<CHFType, mw::Ref<mw::GameObject>*> pictures{
        {CHFType::CRIME, &crimeBg}, {CHFType::HEALTH, &healthBg}, {CHFType::FIREEMERGENCY, &fireBg}};
    // Cleared first, so a service without a picture hides all three and leaves img empty instead
    // of pointing at the previous card.
    img = {};
    for (const auto& [type, picture] : pictures) {
        widget::Show(*picture, type == chfType);
        if (type == chfType) img = *picture;
    }
}

void CHFRateRow::Setup(const CHFData& chfData) {
    widget::Show(title, PresentationUtil::Trans(RateTitleKey(chfData.type)));
    if (auto* card = background.TryGet()) card->Setup(chfData.type);
    widget::Show(icon, PresentationUtil::GetCHFSymbolSprite(chfData.type));
}

std::string CHFRateRow::RateText(float currentValue) {
    // Rounds to the nearest whole percent, with halves away from zero: 0.125 becomes 12.5 and
    // shows "13%". Casting without lround would show "12%".
    return std::to_string(static_cast<int>(std::lround(currentValue * 100))) + "%";
}

void CHFRateRow::UpdateValues(const CHFData& chfData) {
    widget::Show(value, RateText(chfData.currentValue));
    auto* shown = bar.TryGet();
    auto* rect = shown ? shown->GetComponent<mw::RectTransform>() : nullptr;
    // A rate of 0.456 has an inset of 195.84, which leaves a width of 164.16.
    if (rect) rect->sizeDelta.x = kBarWidth - BarInset(chfData.currentValue);
}

void CHFPeopleButton::Setup(CHFType type, bool active, bool animate) {
    // Read before the icons are switched below; afterwards a newly filled slot could not be told
    // from one that was already filled.
    const bool wasShown = presentIcon && presentIcon->gameObject().activeSelf();
    const auto character = PresentationUtil::GetCHFIconSprite(type);
    // Only the icon about to be seen gets the picture. The two calls below then show one and hide
    // the other.
    widget::Show(active ? presentIcon : emptyIcon, character);
    if (presentIcon) presentIcon->gameObject().SetActive(active);
    if (emptyIcon) emptyIcon->gameObject().SetActive(!active);
    if (active && !wasShown && animate && presentIcon) AnimateUtil::AnimateObjIncrease(presentIcon->gameObject());
}

const CHFData* CHFBuildingCarsRow::data() const { return CHFProxy::instance().GetCHFDataByType(type); }

// Returns the row itself so that the caller can chain UpdateValues, which fills in the counts and
// the price.
CHFBuildingCarsRow& CHFBuildingCarsRow::Setup(CHFType chfType) {
    type = chfType;
    // Starting from the present count keeps the first UpdateValues from popping. The type has to
    // be set before this, as data() looks the record up by it.
    prevCars = data() ? data()->totalCars : 0;
    const CarRowTexts* texts = CarTextsFor(type);
    if (!texts) return *this;
    widget::Show(teaserImg, PresentationUtil::GetCHFTeaserSprite(type));
    widget::Show(symbolImg, PresentationUtil::GetCHFSymbolSprite(type));
    widget::Show(title, PresentationUtil::Trans(texts->title));
    buyTitle = "+1 " + PresentationUtil::Trans(texts->car);
    return *this;
}

void CHFBuildingCarsRow::UpdateValues() {
    const CHFData* record = data();
    if (!record) return;
    auto& balancing = BalancingUtils::instance();
    // Kept in the member because OnBuyButton tests affordability against it, so a press relies on
    // an earlier UpdateValues.
    costs = balancing.GetCHFCarCosts(type);
    const int cars = record->totalCars;
    // Going from 3 cars to 4 pops, but from 0 to 1 does not, since the previous count must be
    // above 0.
    if (cars > prevCars && prevCars > 0 && totalCarsText) AnimateUtil::AnimateObjIncrease(totalCarsText->gameObject());
    prevCars = cars;
    widget::Show(totalCarsText, std::to_string(cars) + "/" + std::to_string(CHFProxy::kMaxCars));

    const bool atMax = cars >= CHFProxy::kMaxCars;
    widget::Show(buyCarsButton, !atMax);
    SetHeight(*this, atMax ? kHeightAtMax : kHeight);
    // At the limit the button is hidden and there is no next car, so the price text and the effect
    // are not worked out.
    if (atMax) {
        widget::Show(buyCarTitleText, PresentationUtil::Trans("max_reached"));
        widget::Show(addPercentText, "+/-");
        return;
    }
    widget::Show(buyCarTitleText, buyTitle);
    widget::Show(costsText, PresentationUtil::FormatNumber(costs.value));
    // The closing true asks for the service's value with one car more, and uid 0 singles out no
    // building for a staff level.
    const float withOneMore =
        balancing.CalculateCHFValue(type, BuildingProxy::instance().GetActiveBuildingDataList(), 0, true);
    const float fall = record->currentValue - withOneMore;
    // A fall from 0.456 to 0.431 passes 0.025 to the formatter. Zero or a rise shows "+/-", so the
    // fixed minus is never put before a negative figure.
    widget::Show(addPercentText, fall <= 0 ? "+/-" : "-" + MathUtil::AbbriviatePercent(fall));
}

// A missing record and a full car pool both end in a plain shake. If the price cannot be paid, the
// shake and the toast are given the currency that is short.
void CHFBuildingCarsRow::OnBuyButton() {
    const CHFData* record = data();
    if (!record || record->totalCars >= CHFProxy::kMaxCars) return ShakeUtil::Shake(&gameObject());
    if (PlayerProxy::instance().CanAfford(costs)) return BuyCarCmd().RunForCHF(type);
    ShakeUtil::Shake(&gameObject(), costs.type);
    DefaultPopup::PopupToast(costs.type);
}

}  // namespace Vornhollow

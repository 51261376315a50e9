/*
 * Shows what a building costs, how long it takes and what it brings, then hands the purchase to
 * BuyBuildingCmd. Show stores the building reference that the drawing and buying methods
 * dereference without asking, so it has to run before them. The quest row's checkbox feeds both
 * the shown build time and the soft currency purchase, which keeps the time on display in step
 * with what is bought.
 */
#include "Vornhollow/Scripts/view/popups/city/BuyReqularBuildingPopup.h"

#include <array>
#include <cmath>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/Checkmark.h"
#include "Vornhollow/Scripts/view/common/CommonAlertButton.h"
#include "Vornhollow/Scripts/view/common/IdleTimeProgressBarSmall.h"
#include "Vornhollow/Scripts/view/common/PrefabCam.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BuyReqularBuildingPopup);

namespace {

// The comparison is strict: a build of 10 seconds gets no gem button by its length, one of 11
// does.
constexpr int kGemButtonMinSeconds = 10;

// The keys stand in the order of the CHFType values, so a reordered enum needs a reordered array.
// A value outside the three takes the first key, a negative one too, because the cast turns it
// into a huge index.
const char* CHFChangeKey(CHFType type) {
    static constexpr std::array kKeys{"change_crimerate", "change_healthaccidents", "change_fireaccidents"};
    const auto index = static_cast<std::size_t>(type);
    return index < kKeys.size() ? kKeys[index] : "change_crimerate";
}

}  // namespace

int BuyReqularBuildingPopup::buildingUid() const { return building->uid; }

namespace {

// The member pointer chooses which label of the button is read, so one function serves title and
// value. A missing button or label gives an empty string.
std::string ButtonLine(const mw::Ref<CommonAlertButton>& button, mw::Ref<mw::Label> CommonAlertButton::*line) {
    const auto* alive = button.TryGet();
    const auto* label = alive ? ((*alive).*line).TryGet() : nullptr;
    return label ? label->text() : std::string();
}

}  // namespace

std::string BuyReqularBuildingPopup::buyScTitle() const {
    return ButtonLine(buyScButton, &CommonAlertButton::buttonText);
}
std::string BuyReqularBuildingPopup::buyScValue() const {
    return ButtonLine(buyScButton, &CommonAlertButton::upperText);
}
std::string BuyReqularBuildingPopup::buyHcTitle() const {
    return ButtonLine(buyHcButton, &CommonAlertButton::buttonText);
}
std::string BuyReqularBuildingPopup::buyHcValue() const {
    return ButtonLine(buyHcButton, &CommonAlertButton::upperText);
}

void BuyReqularBuildingPopup::Show(int uid) {
    building = mw::Ref<BuildingReferences>(BuildingProxy::instance().GetBuildingRefByUid(uid));
    // Thrown before any widget is touched, so an unknown uid leaves the popup undrawn.
    if (!building) throw std::invalid_argument("BuyReqularBuildingPopup needs a building of the city");
    if (auto* cam = PrefabCam::instance.TryGet()) cam->StartRenderInto(*previewImage, *building);
    widget::Show(headTitle, PresentationUtil::Trans("build"));
    widget::Show(buildingNameTitle, PresentationUtil::GetBuildingName(building->GetBuildingOperation()));
    // Must come before DrawBuildTime, which reads the row's visibility and checkbox to decide on
    // the halving.
    DrawQuestRow();
    const int seconds = BalancingUtils::instance().CalculateBuildingTime(building->districtLevel, building->volume());
    DrawPrices(seconds);
    DrawBuildTime();
    // Both rows are hidden first because the popup is reused: DrawDepartmentRow may return without
    // showing anything, and a row from the last building would otherwise remain.
    widget::Show(incomeRow, false);
    widget::Show(chfRow, false);
    if (CHFTypeUtil::GetCHFTypeByBuildingOperation(building->GetBuildingOperation()) != CHFType::UNKNOWN) {
        DrawDepartmentRow();
    } else {
        DrawIncomeRow();
    }
    if (QuestProxy::instance().CompareCurrentJob(QuestJobType::BUY_BUILDING, QuestElementType::BUILDING, -1) &&
        buyScButton) {
        // The target is remembered so that Hide can take away this arrow and no other.
        tutorialArrowTrans = &buyScButton->gameObject();
        ScreenProxy::instance().ShowTutorialArrow2D(*tutorialArrowTrans);
    }
    DefaultPopup::Show();
}

void BuyReqularBuildingPopup::DrawQuestRow() {
    auto* row = questRow.TryGet();
    if (!row) return;
    auto& quests = QuestProxy::instance();
    const bool builderJob = quests.CompareCurrentJob(QuestJobType::BUILDER_JOB, QuestElementType::ANY, -1);
    row->gameObject().SetActive(builderJob);
    if (!builderJob) {
        // A callback left from an earlier builder job would go on redrawing the time for a row
        // that is now hidden.
        if (auto* box = row->checkmark.TryGet()) box->UpdateStateCallback = nullptr;
        return;
    }
    row->SetupBuilderQuest(buildingUid(), quests.CurrentQuestInfo(), [me = mw::Ref<BuyReqularBuildingPopup>(this)] {
        // The callback holds a reference that is tested before use, since the checkbox could fire
        // after the popup is gone.
        if (me) me->DrawBuildTime();
    });
}

// The row has to be visible as well: a box still ticked from an earlier job must not count once
// the row is hidden.
bool BuyReqularBuildingPopup::questBuilderOn() const {
    const auto* row = questRow.TryGet();
    return row && row->gameObject().activeSelf() && row->checkmark && row->checkmark->IsOn();
}

void BuyReqularBuildingPopup::DrawPrices(int seconds) {
    auto& bu = BalancingUtils::instance();
    scPrice = bu.GetPriceForBuilding(*building, Currency::SOFT);
    // Gem prices are whole numbers. A price of 0.4 rounds to 0, and the test for at least 1 below
    // then drops the gem button.
    hcPrice = mw::RoundToInt(bu.GetPriceForBuilding(*building, Currency::HARD));
    buyScButton->SetActive(true).SetTitleByKeyOrText("build");
    buyScButton->SetUpperText(PresentationUtil::FormatNumber(scPrice));
    const auto& player = PlayerProxy::instance().playerData;
    const bool noBuildTime = player && player->purchasedNoBuildtimeOffer;
    // At a price of 3 gems and 8 seconds the button is hidden, unless the player has
    // purchasedNoBuildtimeOffer, which lifts the time condition but not the price one.
    const bool gems = hcPrice >= 1 && (seconds > kGemButtonMinSeconds || noBuildTime);
    buyHcButton->SetActive(gems);
    if (gems) {
        buyHcButton->SetUpperText(PresentationUtil::FormatNumber(hcPrice));
        buyHcButton->SetTitleByKeyOrText("now");
    }
}

void BuyReqularBuildingPopup::DrawBuildTime() {
    // Worked out again rather than passed in, because the checkbox callback also comes here and
    // has no value from Show.
    const int seconds = BalancingUtils::instance().CalculateBuildingTime(building->districtLevel, building->volume());
    auto* bar = progressBarSmall.TryGet();
    if (seconds <= 0) {
        widget::Show(builderImage, false);
        if (bar) bar->gameObject().SetActive(false);
        return;
    }
    // Each active helper doubles the divisor. For 90 seconds, one of them gives 45 and both give
    // 90 / 4 = 22, as the integer division drops the rest. The builder image shows as soon as one
    // applies.
    int divisor = 1;
    if (PlayerProxy::instance().BoosterIsActive(PlayerReward::KARMA_HALF_BUILDTIME)) divisor *= 2;
    if (questBuilderOn()) divisor *= 2;
    widget::Show(builderImage, divisor > 1);
    if (!bar) return;
    bar->gameObject().SetActive(true);
    bar->SetFixedTime(seconds / divisor);
}

std::string BuyReqularBuildingPopup::CHFChangeText(float now, float after) {
    const float change = now - after;
    return change <= 0 ? "0%" : MathUtil::AbbriviatePercent(change);
}

void BuyReqularBuildingPopup::DrawDepartmentRow() {
    const CHFType type = CHFTypeUtil::GetCHFTypeByBuildingOperation(building->GetBuildingOperation());
    // A city that has not reached the service yet has no rate to lower: the row stays hidden.
    const CHFData* data = CHFProxy::instance().GetCHFDataByType(type);
    if (!data) return;
    const float now = data->currentValue;
    auto& buildings = BuildingProxy::instance();
    // The rate after the purchase is calculated from the active buildings with this building's uid
    // handed in beside them, then compared with the current rate.
    const float after =
        BalancingUtils::instance().CalculateCHFValue(type, buildings.GetActiveBuildingDataList(), buildingUid(), false);
    if (auto* image = chfRowImage.TryGet()) image->texture = PresentationUtil::GetCHFIconSprite(type);
    widget::Show(chfRowText, PresentationUtil::Trans(CHFChangeKey(type)) + " " + CHFChangeText(now, after));
    widget::Show(chfRow, true);
}

void BuyReqularBuildingPopup::DrawIncomeRow() {
    auto& bu = BalancingUtils::instance();
    const float volume = building->volume();
    const int level = building->districtLevel;
    widget::Show(incomeScNormal, PresentationUtil::FormatNumber(bu.GetMinIncome(volume, 1, level)));
    widget::Show(incomeScIdle, PresentationUtil::FormatNumber(bu.GetMinIdleIncome(volume, 1, level)));
    widget::Show(incomeTitle, PresentationUtil::Trans("income_per_min"));
    widget::Show(incomeRow, true);
}

void BuyReqularBuildingPopup::OnSoftCurrencyButton() { Buy(Currency::SOFT, questBuilderOn()); }

// A ticked quest builder is not spent on a gem purchase: false is passed whatever the checkbox
// says.
void BuyReqularBuildingPopup::OnHardCurrencyButton() { Buy(Currency::HARD, false); }

void BuyReqularBuildingPopup::Buy(Currency currency, bool useQuestBuilderJob) {
    BuyBuildingCmd command;
    // The check comes before the sound and the command. When it reports a shortage nothing is run
    // and the popup stays open, so the player can choose the other currency.
    if (ShakeIfShortOf(command.Check(buildingUid(), currency))) return;
    SoundProxy::instance().PlayButton();
    command.Run(buildingUid(), currency, useQuestBuilderJob);
    Hide();
}

void BuyReqularBuildingPopup::OnChangeQuestRowState() {
    SoundProxy::instance().PlayButton();
    if (auto* box = questRow ? questRow->checkmark.TryGet() : nullptr) box->SetState(!box->IsOn());
    // Has to follow SetState, since the divisor depends on the new tick. The direct call keeps the
    // time right even when the checkbox has no callback.
    DrawBuildTime();
}

void BuyReqularBuildingPopup::Hide() {
    DefaultPopup::Hide();
    // Another popup opening closes this one after its preview has started, so only this popup's preview stops.
    auto* cam = PrefabCam::instance.TryGet();
    if (cam && previewImage) cam->StopRenderInto(*previewImage);
    if (auto* target = tutorialArrowTrans.TryGet()) {
        ScreenProxy::instance().HideTutorialArrow(target);
        // Cleared so that a second Hide does not ask for the same arrow to be hidden again.
        tutorialArrowTrans = {};
    }
}

}  // namespace Vornhollow

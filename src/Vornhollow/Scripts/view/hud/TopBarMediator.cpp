#include "Vornhollow/Scripts/view/hud/TopBarMediator.h"

#include <cmath>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"
#include "Vornhollow/Scripts/utils/common/RectTransformHelper.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/economy/IdleCashDescPopup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(TopBarMediator);

namespace {

/// Sets a label and pops it when the text changed; says whether it did.
bool ShowChanged(const mw::Ref<mw::Label>& label, const std::string& text, bool pulse) {
    auto* alive = label.TryGet();
    if (!alive || alive->text() == text) return false;
    widget::Show(label, text);
    if (pulse) AnimateUtil::AnimateObjIncrease(alive->gameObject());
    return true;
}

}  // namespace

void TopBarMediator::Awake() {
    DefaultMediator::Awake();
    instance = mw::Ref<TopBarMediator>(this);
    // TODO(CashBoosterWidget): idleCashBoosterWidget and cashBoosterWidget hidden
    for (auto* display : {&hcObj, &coinsObj, &coinsIdleObj}) widget::Show(*display, false);
}

void TopBarMediator::OnStartUpMediator(bool start) {
    widget::Show(content, start);
    Listen(start);
    if (!start) return;
    if (auto* shown = content.TryGet()) contentTransform = mw::Ref(shown->GetComponent<mw::RectTransform>());
    UpdateNotch();
}

void TopBarMediator::Listen(bool start) {
    auto& screen = ScreenProxy::instance();
    screen.Listen(start, ScreenProxy::EVENT_SHAKE_TOP_SC_VIEW, {this, &TopBarMediator::OnShakeSc});
    screen.Listen(start, ScreenProxy::EVENT_SHAKE_TOP_HC_VIEW, {this, &TopBarMediator::OnShakeHc});
    screen.Listen(start, ScreenProxy::EVENT_HIDE_UI, {this, &TopBarMediator::OnHideUi});
    screen.Listen(start, ScreenProxy::EVENT_SCREEN_TICK, {this, &TopBarMediator::OnTick});
}

void TopBarMediator::OnTick(const EventData& /*ed*/) {
    UpdateIdleValue();
    UpdateHcValue();
    UpdateScValue();
    UpdateNotch();
    // TODO(CashBoosterWidget): both widgets hidden while CashBoosterProxy's GetSecsLeftCurrentMultiplier() is 0 or
    //   less, else both UpdateValue(GetCurrentMultiplier(), those seconds)
}

void TopBarMediator::OnHideUi(const EventData& ed) { widget::Show(content, ed.DataInt() == 0); }

void TopBarMediator::UpdateIdleValue() {
    // Below 1 the counter shows 0: keeping the last text would show another city's income after a change.
    float value = std::max(PlayerProxy::instance().IdleSoftCurrency(), 0.0f);
    if (value < 1) value = 0;
    if (value > 10000) value = std::floor(value / 1000) * 1000;
    const std::string text = PresentationUtil::FormatNumber(value) + PresentationUtil::Trans("per_min");
    ShowChanged(idleScText, text, lastIdleScValue >= 0);
    widget::Show(coinsIdleObj, true);
    lastIdleScValue = std::floor(value);
}

void TopBarMediator::UpdateHcValue() {
    const float value = PlayerProxy::instance().HardCurrency();
    const std::string text = value > 99999 ? "99k+" : MathUtil::Abbriviate(value);
    const bool rose = lastHcValue >= 0 && value > lastHcValue;
    ShowChanged(hcText, text, rose);
    widget::Show(hcObj, true);
    lastHcValue = value;
}

void TopBarMediator::UpdateScValue() {
    // Below 1 the counter shows 0, for the same reason as the idle counter.
    float value = std::max(PlayerProxy::instance().SoftCurrency(), 0.0f);
    if (value < 1) value = 0;
    const std::string text = value < 1000000 ? MathUtil::Abbriviate(value) : PresentationUtil::FormatNumber(value);
    ShowChanged(scText, text, false);
    widget::Show(coinsObj, true);
}

void TopBarMediator::UpdateNotch() {
    auto* rect = contentTransform.TryGet();
    if (!rect) return;
    RectTransformHelper::SetLRTB(*rect, 0, 0, 0, kNotchBase - GetSafeAreaSpaceForTopAndBottom()[0]);
}

void TopBarMediator::OnShakeSc(const EventData& /*ed*/) { ShakeUtil::Shake(coinsObj.TryGet()); }

void TopBarMediator::OnShakeHc(const EventData& /*ed*/) { ShakeUtil::Shake(hcObj.TryGet()); }

// The shop and the cash popup play the button's click as they open; until they exist the displays click by themselves.
void TopBarMediator::OnHcButton() {
    // TODO(ShowShopCmd): ShowShopCmd().Run(ShopCategory::UNDEFINED);
    SoundProxy::instance().PlayButton();
}

void TopBarMediator::OnScButton() {
    if (QuestProxy::instance().IsInTutorial()) return ShakeUtil::Shake(coinsObj.TryGet());
    // TODO(CashPopup): CashPopup::instance->Show();
    SoundProxy::instance().PlayButton();
}

void TopBarMediator::InIdleScButton() {
    if (QuestProxy::instance().IsInTutorial()) return ShakeUtil::Shake(coinsIdleObj.TryGet());
    IdleCashDescPopup::instance->Show();
}

}  // namespace Vornhollow

/*
 * Carries the shared life of a popup: Start hides the content and wires the close control, Show
 * and Hide switch the popup in and out, and the helpers serve tickers, animation and payment
 * feedback. The static modalPopup ties the popups together: Show fills it, Hide empties it, and
 * the shake helpers act on whichever popup it holds. Derived classes must supply OnCloseButton and
 * KeepInstance, because the versions here throw.
 */
#include "Vornhollow/Scripts/view/DefaultPopup.h"

#include <stdexcept>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/LogPopupCmd.h"
#include "Vornhollow/Scripts/model/vo/PopupToastData.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/utils/common/RectTransformHelper.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {

namespace {

constexpr float kConstantWidth = 800;
constexpr float kConstantWidthOverhang = 100;
constexpr float kScaleInSeconds = 0.8f;

}  // namespace

void DefaultPopup::Start() {
    if (auto* shown = content.TryGet()) shown->SetActive(false);
    if (auto* cancel = cancelButton.TryGet()) {
        auto* button = cancel->GetComponent<mw::Button>();
        // A cancel control without a Button gets one, so any object can serve as the close
        // control.
        if (!button) button = &cancel->AddComponent<mw::Button>();
        button->onClick.AddListener(mw::Action(this, &DefaultPopup::OnCloseButton));
    }
    // The instance is set before OnStarted, so a popup's own set-up can already rely on it.
    KeepInstance();
    OnStarted();
}

void DefaultPopup::OnCloseButton() { throw std::logic_error(std::string(TypeName()) + " has no OnCloseButton"); }
void DefaultPopup::KeepInstance() {
    throw std::logic_error(std::string(TypeName()) + " keeps no instance: it derives from DefaultPopup, not Popup");
}

// Requires content to be set. A ticker from an earlier showing is stopped here, so a popup that
// wants ticks starts them after calling this.
void DefaultPopup::Show() {
    // The open popup must close before the slot changes hands: Hide reports the closing only while
    // the slot still holds that popup. Showing a popup that is already open closes it first too.
    if (auto* open = modalPopup.TryGet()) open->OnCloseButton();
    modalPopup = mw::Ref<DefaultPopup>(this);
    StopTicks();
    content->SetActive(true);
    if (scaleContent) content->transform().SetLocalScale(PopupContentScaling);
    if (constantWidth) {
        if (auto* rect = content->GetComponent<mw::RectTransform>()) {
            // Both anchors sit at the horizontal middle, which makes the width fixed at 800, while
            // the vertical anchors span the parent. With an overhang of 100 at each end, a parent
            // 1000 units high gives content 1200 high.
            rect->anchorMin = {0.5f, 0};
            rect->anchorMax = {0.5f, 1};
            rect->sizeDelta.x = kConstantWidth;
            // Reaches beyond its parent at the top and the bottom.
            RectTransformHelper::SetTop(*rect, -kConstantWidthOverhang);
            RectTransformHelper::SetBottom(*rect, -kConstantWidthOverhang);
        }
    }
    ScreenProxy::instance().EnableMovement(false);
    ScreenProxy::instance().ShowPopup(true);
    SoundProxy::instance().PlayButton();
    if (hideCameraOnShow) DisableCam();
    LogPopupCmd().Run(PopupName(), true);
}

void DefaultPopup::Hide() {
    if (auto* shown = content.TryGet()) shown->SetActive(false);
    ScreenProxy::instance().EnableMovement(true);
    // Only the popup in the slot clears it and announces that no popup is open; hiding any other
    // leaves the modal one registered.
    if (modalPopup == this) {
        modalPopup = {};
        ScreenProxy::instance().ShowPopup(false);
    }
    SoundProxy::instance().PlayOnce(SoundProxy::SND_CLOSE);
    StopTicks();
    if (hideCameraOnShow) EnableCam();
    LogPopupCmd().Run(PopupName(), false);
}

// Looks at the control's own flag only, so it can be true while an inactive parent keeps the
// control off the screen.
bool DefaultPopup::HasActiveCancelButton() const {
    const auto* cancel = cancelButton.TryGet();
    return cancel && cancel->activeSelf();
}

void DefaultPopup::StartTickUpdate(std::function<void()> c) {
    StopTicks();
    // The speed is read once, here: a speed of 2 gives a call every 0.5 seconds, and a later
    // change has no effect until the ticker is started again.
    const auto speed = static_cast<float>(PlayerProxy::instance().GetSpeed());
    auto sequence = TSequence::Sequence();
    sequence->SetDelay(1 / speed).AppendCallback(std::move(c)).SetInfiniteLoops().SetName("DefaultPopup");
    currentTickUpdate = std::move(sequence);
}

void DefaultPopup::StopTicks() {
    if (!currentTickUpdate) return;
    // The sequence loops without end, so it has to be killed; the emptied pointer is what
    // ticking() reports.
    currentTickUpdate->Kill();
    currentTickUpdate.reset();
}

void DefaultPopup::DisableCam() {
    // The flag makes repeated calls harmless and lets EnableCam undo only what this same popup
    // switched off.
    if (_disabledCam) return;
    _disabledCam = true;
    if (auto* camera = ScreenProxy::instance().mainCamera.TryGet()) camera->SetEnabled(false);
    ScreenProxy::instance().HideUi(true);
}

void DefaultPopup::EnableCam() {
    if (!_disabledCam) return;
    _disabledCam = false;
    if (auto* camera = ScreenProxy::instance().mainCamera.TryGet()) camera->SetEnabled(true);
    ScreenProxy::instance().HideUi(false);
}

void DefaultPopup::ScaleIn() {
    // Starts from a tiny scale and ends at PopupContentScaling, even for a popup with scaleContent
    // off. The elastic ease overshoots before it settles.
    content->transform().SetLocalScale({0.01f, 0.01f, 1});
    mw::Tweens::Scale(content, PopupContentScaling, kScaleInSeconds).SetEase(mw::Ease::OutElastic);
}

void DefaultPopup::EnableButton(mw::GameObject& btn, bool enable) {
    const float alpha = enable ? 1.0f : 0.5f;
    // Replaces the whole colour, not just the alpha, so a tint on any graphic found under the
    // button becomes white. Disabled buttons are drawn at half opacity.
    for (auto* graphic : btn.GetComponentsInChildren<mw::Graphic>()) graphic->color = mw::Color{1, 1, 1, alpha};
    for (auto* button : btn.GetComponentsInChildren<mw::Button>()) button->SetEnabled(enable);
}

std::string DefaultPopup::CurrencyShort(float n) { return PresentationUtil::CurrencyShort(n); }
std::string DefaultPopup::CurrencyLong(float n) { return PresentationUtil::CurrencyLong(n); }
std::string DefaultPopup::CurrencyPerMin(float n) { return PresentationUtil::CurrencyPerMin(n); }
std::string DefaultPopup::CurrencyPerMin(int n) { return PresentationUtil::CurrencyPerMin(n); }
std::string DefaultPopup::Abbriviate(float n) { return MathUtil::Abbriviate(n); }
// Shortcuts to the shared model instances; they hold no state of their own.
ScreenProxy& DefaultPopup::sproxy() { return ScreenProxy::instance(); }
BuildingProxy& DefaultPopup::bproxy() { return BuildingProxy::instance(); }
CHFProxy& DefaultPopup::chfProxy() { return CHFProxy::instance(); }
PlayerProxy& DefaultPopup::pproxy() { return PlayerProxy::instance(); }
ResourceProxy& DefaultPopup::rproxy() { return ResourceProxy::instance(); }
BalancingUtils& DefaultPopup::bu() { return BalancingUtils::instance(); }
StreetProxy& DefaultPopup::stproxy() { return StreetProxy::instance(); }

bool DefaultPopup::ShakeIfShortOf(const std::optional<Refusal>& refusal) {
    // A refusal for any reason other than a missing currency yields nothing here, and the caller
    // has to handle it.
    const auto currency = ShortOf(refusal);
    if (!currency) return false;
    Shake(*currency);
    PopupToast(*currency);
    return true;
}

// A currency other than SOFT or HARD causes no shake.
void DefaultPopup::Shake(Currency c) {
    if (c == Currency::SOFT) return ShakeSc();
    if (c == Currency::HARD) return ShakeHc();
}

void DefaultPopup::ShakeSc() {
    // Static, so it shakes the content of the popup in the modal slot; with no popup open nothing
    // happens.
    if (auto* open = modalPopup.TryGet()) ShakeUtil::ShakeSC(open->content.TryGet());
}

void DefaultPopup::ShakeHc() {
    if (auto* open = modalPopup.TryGet()) ShakeUtil::ShakeHC(open->content.TryGet());
}

void DefaultPopup::PopupToast(Currency c) {
    if (c == Currency::SOFT) return PopupToastSc();
    if (c == Currency::HARD) return PopupToastHc();
}

void DefaultPopup::PopupToastSc() { ScreenProxy::instance().ShowPopupToast(PopupToastData::TYPE_SC, 0); }

void DefaultPopup::PopupToastHc() { ScreenProxy::instance().ShowPopupToast(PopupToastData::TYPE_HC, 0); }

void DefaultPopup::PopupToastResources(ResourceType rt) {
    // The resource travels as its enum number, in the argument where the currency toasts pass 0.
    ScreenProxy::instance().ShowPopupToast(PopupToastData::TYPE_RES, static_cast<int>(rt));
}

}  // namespace Vornhollow

/*
 * Slides a banner in when the popup-toast event arrives, holds it and slides it out again. The
 * event's data chooses texts and icon from a table of looks, and pressing the banner closes it and
 * then runs the follow-up for its type. The running sequence is kept in a handle so that a new
 * toast or a press can cut it short. Start-up must have set the two resting positions before a
 * toast opens.
 */
#include "Vornhollow/Scripts/view/common/PopupToastMediator.h"

#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(PopupToastMediator);

namespace {

struct ToastLook {
    int type;
    mw::Color iconColor;
    const char* titleKey;
    const char* descKey;
};

constexpr mw::Color kWhite{1, 1, 1, 1};
constexpr mw::Color kBlack{0, 0, 0, 1};

// One row for each toast type. A new type needs a row here as well as its own icon in UpdateIcon
// and its own case in OnPressButton, where the last branch treats it as a resource.
const ToastLook kLooks[] = {
    {PopupToastData::TYPE_SC, kWhite, "toast_title_sc", "toast_desc_sc"},
    {PopupToastData::TYPE_HC, kWhite, "toast_title_hc", "toast_desc_hc"},
    {PopupToastData::TYPE_RES, kBlack, "toast_title_res", "toast_desc_res"},
};

// The result points into the static table, so it stays valid; null means the type has no row.
const ToastLook* LookOf(int type) {
    for (const auto& look : kLooks)
        if (look.type == type) return &look;
    return nullptr;
}

// Short of cash with the tutorial's booster still unused: the toast points to it.
bool HoldsOnlyTheGiftBooster() {
    const auto& boosters = CashBoosterProxy::instance();
    const auto* gift = boosters.GetDataById(boosters.GetHiddenBoosterIdByMult(20));
    // Exactly one gift held and no booster applied yet; missing booster data counts as no.
    return gift && gift->quantity == 1 && boosters.GetTotalBoostersApplied() == 0;
}

}  // namespace

void PopupToastMediator::OnStartUpMediator(bool start) {
    HideContent();
    content->transform().SetLocalScale(DefaultPopup::PopupContentScaling);
    ScreenProxy::instance().Listen(start, ScreenProxy::EVENT_SHOW_POPUP_TOAST,
                                   {this, &PopupToastMediator::OnShowToast});
    // A zero vector stands for a position not yet set, so positions given beforehand are kept. The
    // visible one must be settled first, because the hidden one is measured down from it.
    if (visiblePos == mw::Vec3(0)) visiblePos = mw::Vec3(Rect().anchoredPosition, 0);
    if (invisiblePos == mw::Vec3(0)) invisiblePos = visiblePos - mw::Vec3(0, kSlideDown, 0);
}

void PopupToastMediator::OnShowToast(const EventData& ed) {
    data = ed.Get<PopupToastData>();
    // Worked out anew for each toast, and the boosters are only looked up when the toast is about
    // cash.
    hasFreeX20Booster = data->type == PopupToastData::TYPE_SC && HoldsOnlyTheGiftBooster();
    UpdateIcon();
    const auto* look = LookOf(data->type);
    // A type without a row opens no toast, and OnPressButton ignores it as well.
    if (!look) return;
    widget::Show(title, PresentationUtil::Trans(hasFreeX20Booster ? "toast_title_x4booster" : look->titleKey));
    widget::Show(desc, PresentationUtil::Trans(hasFreeX20Booster ? "toast_desc_x4booster" : look->descKey));
    OpenToast();
}

void PopupToastMediator::UpdateIcon() {
    if (!data) return;
    const auto* look = LookOf(data->type);
    auto* image = icon.TryGet();
    if (!look || !image) return;
    image->color = look->iconColor;
    // Only the resource type is left for the last branch, and only there is the data's number read
    // as a ResourceType.
    image->texture = data->type == PopupToastData::TYPE_SC ? PresentationUtil::GetCashSprite()
                     : data->type == PopupToastData::TYPE_HC
                         ? PresentationUtil::GetGemSprite()
                         : PresentationUtil::GetResourceSprite(static_cast<ResourceType>(data->data));
    image->SetEnabled(image->texture != nullptr);  // a picture without its texture would be a blank square
}

void PopupToastMediator::OpenToast() {
    // If the old sequence kept running, it would move the banner against the new one and hide it
    // when it completed.
    currentSequence.Kill();
    currentSequence.Reset();
    content->SetActive(true);
    // Starting from the hidden place makes a toast that interrupts another slide in from the
    // beginning.
    Rect().anchoredPosition = mw::Vec2(invisiblePos);
    auto& sequence = mw::Tweens::Sequence();
    // The steps run one after another, so the toast takes kShowDelay + aniTime + kShownSeconds +
    // aniTime in all.
    sequence.AppendInterval(kShowDelay)
        .Append(Slide(visiblePos).SetEase(mw::Ease::OutBack))
        .AppendInterval(kShownSeconds)
        .Append(Slide(invisiblePos).SetEase(mw::Ease::InBack));
    sequence.SetTarget(content);
    // The callback holds a reference that it checks, not a bare pointer, since the mediator may be
    // gone when the sequence ends.
    sequence.OnComplete([self = mw::Ref<PopupToastMediator>(this)] {
        if (auto* alive = self.TryGet()) alive->HideContent();
    });
    currentSequence = mw::TweenHandle(sequence);
}

// Cuts the waiting short: the timed sequence is dropped and the banner slides out from wherever it
// is now, then gets hidden.
void PopupToastMediator::CloseToast() {
    currentSequence.Kill();
    currentSequence.Reset();
    content->SetActive(true);
    Slide(invisiblePos).SetEase(mw::Ease::InBack).OnComplete([self = mw::Ref<PopupToastMediator>(this)] {
        if (auto* alive = self.TryGet()) alive->HideContent();
    });
}

mw::RectTransform& PopupToastMediator::Rect() const {
    auto* rect = content->GetComponent<mw::RectTransform>();
    if (!rect) throw std::logic_error("the toast's content has no rectangle");
    return *rect;
}

// The layout places interface objects by their rectangles, so the banner slides by its anchored position.
mw::Tween& PopupToastMediator::Slide(mw::Vec3 to) {
    return AnimateUtil::MoveAnchored(Rect(), mw::Vec2(to), aniTime).SetTarget(content);
}

void PopupToastMediator::HideContent() {
    // Checked because this also runs from tween callbacks, when the content may no longer exist.
    if (auto* shown = content.TryGet()) shown->SetActive(false);
}

void PopupToastMediator::OnPressButton() {
    // Nothing happens before the first toast or for a type without a row, so the default case
    // below is reached only by resource toasts.
    if (!data || !LookOf(data->type)) return;
    CloseToast();
    switch (data->type) {
        case PopupToastData::TYPE_SC:
            return DelayCall([self = mw::Ref<PopupToastMediator>(this)] {
                // TODO(InventoryPopup): with the free booster, InventoryPopup::instance->Show(
                //                       CashBoosterProxy::instance().GetHiddenBoosterIdByMult(20),
                //                       PlayerReward::UNDEFINED)
                // TODO(ShowShopCmd): otherwise ShowShopCmd::Run(ShopPrescroll::CASH)
                (void)self;
            });
        case PopupToastData::TYPE_HC:
            return DelayCall([] {
                // TODO(ShowShopCmd): ShowShopCmd::Run(ShopPrescroll::GEMS)
            });
        default:
            // The number is copied now because another toast may replace the data before the delay
            // is over.
            return DelayCall([resource = data->data] {
                ResourcesPopup::instance->Show(static_cast<ResourceType>(resource), nullptr);
            });
    }
}

void PopupToastMediator::DelayCall(std::function<void()> a) {
    // The delay equals the length of the slide, so the action runs about when CloseToast has moved
    // the banner away.
    TSequence::Sequence()->SetDelay(aniTime).AppendCallback(std::move(a));
}

}  // namespace Vornhollow

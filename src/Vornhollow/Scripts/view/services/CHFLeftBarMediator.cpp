/*
 * Slides the service bar in and out and keeps its badges up to date. Starting the mediator puts
 * the bar in its closed state, subscribes to the service and screen events and gives each button
 * its service. Open and Close flip isOpen at once and leave the movement to MoveTo, so the flag
 * tells where the bar is heading, not where it is. An open bar shows incidents on its buttons, a
 * closed one on the badge of the open button.
 */
#include "Vornhollow/Scripts/view/services/CHFLeftBarMediator.h"

#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/services/CHFButton.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CHFLeftBarMediator);

namespace {

mw::RectTransform* RectOf(const mw::Ref<mw::GameObject>& object) {
    auto* alive = object.TryGet();
    return alive ? alive->GetComponent<mw::RectTransform>() : nullptr;
}

void PointArrow(const mw::Ref<mw::GameObject>& arrow, float x) {
    if (auto* alive = arrow.TryGet()) alive->transform().SetLocalScale({x, 1, 1});
}

}  // namespace

void CHFLeftBarMediator::OnStartUpMediator(bool start) {
    auto* bar = content.TryGet();
    // A slide left over from before would pull the bar away from the closed position set below.
    if (bar) mw::Tweens::Kill(*bar);
    auto* rect = RectOf(content);
    // Measured once, while both positions are still zero. On a later start the bar may stand at
    // closePos, and measuring again would push it further out each time.
    if (rect && openPos == mw::Vec2(0) && closePos == mw::Vec2(0)) {
        openPos = rect->anchoredPosition;
        // At a content scale of 1, a bar laid out at x = 0 closes to x = -130.
        closePos = openPos + mw::Vec2(DefaultPopup::PopupContentScaling.x * -kCloseDistance, 0);
    }
    widget::Show(content, start);
    if (bar) bar->transform().SetLocalScale(DefaultPopup::PopupContentScaling);
    if (rect) rect->anchoredPosition = closePos;
    widget::Show(listContent, false);
    PointArrow(openButtonArrow, 1);
    isOpen = false;
    KillAutoClose();
    Listen(start);
    // The reset above serves stopping too; what follows is needed only by a running bar.
    if (!start) return widget::Show(openButton, false);
    ShowBadge();
    // Button i gets type i, and the shorter of the two lists ends the pairing.
    for (std::size_t i = 0; i < buttons.size() && i < CHFTypeUtil::ALL_TYPES.size(); ++i) {
        if (auto* button = buttons[i].TryGet()) button->Setup(CHFTypeUtil::ALL_TYPES[i]);
    }
    UpdateOpenButton();
}

// The same flag subscribes and unsubscribes, so both directions have to name the same events and
// handlers.
void CHFLeftBarMediator::Listen(bool start) {
    auto& services = CHFProxy::instance();
    services.Listen(start, CHFProxy::EVENT_OCCURRENCE_ADDED, {this, &CHFLeftBarMediator::OnOccurrenceChanged});
    services.Listen(start, CHFProxy::EVENT_OCCURRENCE_REMOVED, {this, &CHFLeftBarMediator::OnOccurrenceChanged});
    services.Listen(start, CHFProxy::EVENT_VALUE_CHANGED, {this, &CHFLeftBarMediator::OnVisibilityChanged});
    auto& screen = ScreenProxy::instance();
    for (const auto* event :
         {&ScreenProxy::EVENT_SHOW_SUBNAV_ELEMENT_MTYPE, &ScreenProxy::EVENT_SHOW_SUBNAV_ELEMENT_BUILDING,
          &ScreenProxy::EVENT_SHOW_MAINNAV_ELEMENT})
        screen.Listen(start, *event, {this, &CHFLeftBarMediator::OnNavigation});
    screen.Listen(start, ScreenProxy::EVENT_HIDE_UI, {this, &CHFLeftBarMediator::OnVisibilityChanged});
}

// The open button appears once an existing service has a value above zero, and stays away while
// the UI is hidden.
void CHFLeftBarMediator::UpdateOpenButton() {
    if (ScreenProxy::instance().UiIsHidden) return widget::Show(openButton, false);
    const auto& services = CHFProxy::instance();
    bool shown = false;
    for (const CHFType type : services.GetExistingCHFTypes()) shown = shown || services.GetCHFValue(type) > 0;
    widget::Show(openButton, shown);
}

void CHFLeftBarMediator::OnOpenButton() {
    SoundProxy::instance().PlayButton();
    if (isOpen) return Close();
    Open();
}

void CHFLeftBarMediator::Open() {
    if (isOpen) return;
    isOpen = true;
    widget::Show(openButtonBadge, false);
    widget::Show(listContent, true);
    MoveTo(openPos, true);
    PointArrow(openButtonArrow, -1);
    // Incident events do not touch the buttons while the bar is closed, so they are brought up to
    // date on opening.
    UpdateButtons();
    // Drops an earlier timer, which could otherwise close the bar before its full ten seconds.
    KillAutoClose();
    // The timer may outlast the mediator, so its callback holds a Ref and checks it before
    // closing.
    const mw::Ref<CHFLeftBarMediator> self(this);
    waitToClose = TSequence::Sequence();
    waitToClose->SetDelay(kOpenSeconds)
        .AppendCallback([] {})
        .SetComplete([self] {
            if (self) self->Close();
        })
        .SetName("CHFLeftBarMediator waitToClose");
}

void CHFLeftBarMediator::Close() {
    if (!isOpen) return;
    isOpen = false;
    MoveTo(closePos, false);
    PointArrow(openButtonArrow, 1);
    KillAutoClose();
}

void CHFLeftBarMediator::MoveTo(mw::Vec2 to, bool opening) {
    auto* bar = content.TryGet();
    auto* rect = RectOf(content);
    if (!bar || !rect) return;
    // Ends a slide still under way, so that two do not move the bar at the same time.
    mw::Tweens::Kill(*bar);
    auto& move = AnimateUtil::MoveAnchored(*rect, to, aniTime).SetEase(mw::Ease::OutCirc);
    // Only closing has work left for the end: the list stays visible while it slides out, and the
    // badge returns once the list is hidden.
    if (opening) return;
    const mw::Ref<CHFLeftBarMediator> self(this);
    move.OnComplete([self] {
        if (!self) return;
        widget::Show(self->listContent, false);
        self->ShowBadge();
    });
}

void CHFLeftBarMediator::OnOccurrenceChanged(const EventData& /*ed*/) {
    if (isOpen) return UpdateButtons();
    ShowBadge();
}

void CHFLeftBarMediator::UpdateButtons() {
    for (const auto& button : buttons)
        if (auto* alive = button.TryGet()) alive->UpdateValues();
}

void CHFLeftBarMediator::ShowBadge() { widget::Show(openButtonBadge, CHFProxy::instance().HasOccurrences()); }

void CHFLeftBarMediator::KillAutoClose() {
    if (!waitToClose) return;
    waitToClose->Kill();
    waitToClose.reset();
}

}  // namespace Vornhollow

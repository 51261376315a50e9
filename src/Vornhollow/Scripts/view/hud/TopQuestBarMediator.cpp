/*
 * Shows the current quest in a bar that folds to a title row and unfolds to its details. Refresh
 * is the full redraw: it decides visibility from QuestProxy and ScreenProxy, folds the bar and
 * fills the row. Expand adds the description, collectables, fill and time left, and is called
 * again to update them while open. Screen ticks are listened to from the first Refresh that shows
 * the bar, and listensToTicks_ records whether that subscription stands.
 */
#include "Vornhollow/Scripts/view/hud/TopQuestBarMediator.h"

#include <cmath>

#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/quest/QuestDetailsCollectables.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(TopQuestBarMediator);

namespace {

void SetHeight(const mw::Ref<mw::GameObject>& object, float height) {
    // Tests the reference before using it, so a part that is not assigned is skipped without an
    // error; SetSize does the same.
    auto* rect = object ? object->GetComponent<mw::RectTransform>() : nullptr;
    if (rect) rect->sizeDelta.y = height;
}

void SetSize(const mw::Ref<mw::GameObject>& object, float side) {
    auto* rect = object ? object->GetComponent<mw::RectTransform>() : nullptr;
    if (rect) rect->sizeDelta = {side, side};
}

// The interface draws no mirrored pictures, so the fold indicator holds one picture for each way it can point: the
// first asks to unfold, the second to fold.
void PointArrow(const mw::Ref<mw::GameObject>& arrow, bool folded) {
    auto* shown = arrow.TryGet();
    if (!shown) return;
    shown->transform().SetLocalScale({1, folded ? -1.0f : 1.0f, 1});
    const auto children = shown->children();
    // The comparison picks the pictures: folded shows child 0 and hides the others, unfolded hides
    // child 0 and shows the others.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetActive((i == 0) == folded);
}

}  // namespace

// Moves the bar's container into mobileContainer, and does so before the two outer containers are
// shown and hidden. Without both references the container stays where it was authored.
void TopQuestBarMediator::Awake() {
    DefaultMediator::Awake();
    instance = mw::Ref<TopQuestBarMediator>(this);
    if (auto* inner = container.TryGet(); inner && mobileContainer) {
        inner->SetParent(mobileContainer.Get(), false);
        // Stretched after the move, because its size has to follow the new parent.
        if (auto* rect = inner->GetComponent<mw::RectTransform>()) rect->Stretch(0);
    }
    widget::Show(mobileContainer, true);
    widget::Show(webContainer, false);
}

void TopQuestBarMediator::OnStartUpMediator(bool start) {
    auto& quests = QuestProxy::instance();
    quests.Listen(start, QuestProxy::EVENT_REMOVE_QUEST, {this, &TopQuestBarMediator::OnRemoveQuest});
    quests.Listen(start, QuestProxy::EVENT_JOB_PROGRESS, {this, &TopQuestBarMediator::OnJobProgress});
    quests.Listen(start, QuestProxy::EVENT_SETUP_NEW_QUEST, {this, &TopQuestBarMediator::OnRefresh});
    quests.Listen(start, QuestProxy::EVENT_CONTINUE_QUEST, {this, &TopQuestBarMediator::OnRefresh});
    CashBoosterProxy::instance().Listen(start, CashBoosterProxy::EVENT_BOOSTER_APPLIED,
                                        {this, &TopQuestBarMediator::OnBoosterApplied});
    // The event's value is not read: Refresh looks at UiIsHidden instead, so hiding and showing
    // take the same path.
    ScreenProxy::instance().Listen(start, ScreenProxy::EVENT_HIDE_UI, {this, &TopQuestBarMediator::OnRefresh});
    if (!start) {
        widget::Show(content, false);
        // The tick subscription is made in Refresh and not in the list above, so it has to be
        // ended by itself. Clearing the flag lets the next start subscribe again.
        ScreenProxy::instance().StopListening(ScreenProxy::EVENT_SCREEN_TICK, {this, &TopQuestBarMediator::OnTick});
        listensToTicks_ = false;
        return;
    }
    if (container) container->transform().SetLocalScale(mw::Vec3(1));
    if (auto* found = collectables.TryGet()) found->SetTitle();
    ApplySafeArea();
    Refresh();
}

// Derived from what is visible, so there is no separate flag to keep in step. Both objects are
// tested because descContainer keeps its own active state when content is hidden.
bool TopQuestBarMediator::IsExpanded() const {
    return content && content->activeSelf() && descContainer && descContainer->activeSelf();
}

// Gives no rectangle when the bar is missing, when it or a parent is inactive, or when the layout
// has not placed it yet. Callers must handle the empty result.
std::optional<mw::Rect> TopQuestBarMediator::ShownRect() const {
    const auto* bar = container.TryGet();
    if (!bar || !bar->activeInHierarchy()) return std::nullopt;
    const auto* rect = bar->GetComponent<mw::RectTransform>();
    if (!rect || !rect->placed()) return std::nullopt;
    return rect->CanvasRect();
}

void TopQuestBarMediator::Refresh() {
    auto& quests = QuestProxy::instance();
    const bool shown = quests.HasCurrentQuest() && !ScreenProxy::instance().UiIsHidden;
    widget::Show(content, shown);
    // Folds on every refresh, so a new quest never opens with the previous one's details, and an
    // open bar closes when the interface is hidden or shown.
    Fold();
    // Refresh runs on several events, often with visibility unchanged. Acting on a change alone
    // keeps OnTick from being registered twice.
    if (shown != listensToTicks_) {
        ScreenProxy::instance().Listen(shown, ScreenProxy::EVENT_SCREEN_TICK, {this, &TopQuestBarMediator::OnTick});
        listensToTicks_ = shown;
    }
    // Everything below needs a current quest, which shown guarantees.
    if (!shown) return;
    widget::Show(emptyRowToMakeSpaceForBoosters, CashBoosterProxy::instance().GetSecsLeftCurrentMultiplier() > 0);
    const QuestInfo& info = quests.CurrentQuestInfo();
    widget::Show(title, info.QuestTitle());
    if (auto* image = questPeopleImg.TryGet()) image->texture = info.PeopleImage();
    widget::Show(progressText, ProgressText());
}

// A job with several tasks shows a count, such as 2/3; one with a single task or none shows a
// percentage; without a job the text is a dash.
std::string TopQuestBarMediator::ProgressText() {
    const QuestProxy& quests = QuestProxy::instance();
    const QuestJob* job = quests.CurrentQuestJob();
    if (!job) return "-";
    const std::string word = PresentationUtil::Trans("progress") + " ";
    if (job->tasks.size() > 1)
        return word + std::to_string(job->CountCompletedTasks()) + "/" + std::to_string(job->tasks.size());
    // Cuts off instead of rounding, so a progress of 0.996 reads 99% and 100% is not shown before
    // the job is complete.
    const int percent = static_cast<int>(std::trunc(quests.CalculateCurrentProgress() * 100));
    return word + std::to_string(percent) + "%";
}

void TopQuestBarMediator::SetRowSizes(float row, float picture) {
    SetHeight(topRow, row);
    SetSize(questPeopleImageContainer, picture);
}

// Touches the layout and visibility but not the texts, so it also works when there is no quest. It
// is the counterpart of Expand: a part that one of them shows or resizes has to be handled in the
// other.
void TopQuestBarMediator::Fold() {
    widget::Show(descContainer, false);
    widget::Show(collectablesContainer, false);
    widget::Show(progressBar, false);
    SetRowSizes(ROW_HEIGHT_FOLDED, PICTURE_FOLDED);
    PointArrow(arrow, true);
}

void TopQuestBarMediator::Expand() {
    auto& quests = QuestProxy::instance();
    // Updates the collectables first, since the number returned decides further down whether their
    // container is shown. Without the component it is 0 and the container stays hidden.
    const int max = collectables ? collectables->UpdateCollectables() : 0;
    widget::Show(descContainer, true);
    widget::Show(progressBar, !quests.IsInTutorial());
    // The bar's fill, when it has one, shows the share of the quest done.
    auto* fill = progressBar ? progressBar->FindDeep("Fill") : nullptr;
    // Without a quest the fill is set to 0, so it does not keep the share of an earlier one.
    if (auto* image = fill ? fill->GetComponent<mw::UiImage>() : nullptr)
        image->fillAmount = quests.HasCurrentQuest() ? quests.CalculateCurrentProgress() : 0;
    SetRowSizes(ROW_HEIGHT_EXPANDED, PICTURE_EXPANDED);
    PointArrow(arrow, false);
    widget::Show(collectablesContainer, max > 0);
    if (quests.HasCurrentQuest()) {
        const QuestInfo& info = quests.CurrentQuestInfo();
        widget::Show(desc, info.PeopleName() + "> " + info.QuestDesc());
    }
    UpdateTimeLeft();
}

void TopQuestBarMediator::OnExpandButton() {
    SoundProxy::instance().PlayButton();
    if (IsExpanded()) return Fold();
    Expand();
}

void TopQuestBarMediator::OnShowHintButton() {
    SoundProxy::instance().PlayButton();
    QuestProxy::instance().ShowHint();
}

// Does not end the tick subscription; the next Refresh settles that. Until then IsExpanded is
// false after the fold, so a tick just reapplies the safe area.
void TopQuestBarMediator::OnRemoveQuest(const EventData&) {
    Fold();
    widget::Show(content, false);
}

void TopQuestBarMediator::OnJobProgress(const EventData&) {
    // Calling Expand on an open bar redraws its details without folding it. The quest is checked
    // as well, because progress may be reported when none is current.
    if (IsExpanded() && QuestProxy::instance().HasCurrentQuest()) Expand();
    widget::Show(progressText, ProgressText());
}

void TopQuestBarMediator::OnRefresh(const EventData&) { Refresh(); }

// Makes room at once without asking for the seconds left; the next Refresh that shows the bar
// decides again from them.
void TopQuestBarMediator::OnBoosterApplied(const EventData&) { widget::Show(emptyRowToMakeSpaceForBoosters, true); }

void TopQuestBarMediator::UpdateTimeLeft() {
    // GetSecLeft is asked for only once QuestProxy has its container. Before that the time counts
    // as 0, which is shown as a dash, just like a time that has run out.
    const int secs = QuestProxy::instance().container ? QuestProxy::instance().GetSecLeft() : 0;
    widget::Show(timeLeft, secs == 0 ? "-" : PresentationUtil::GetTime(secs));
}

void TopQuestBarMediator::OnTick(const EventData&) {
    // The time is updated while the details are open; Expand writes it once on opening, so no old
    // value shows before the first tick.
    if (IsExpanded()) UpdateTimeLeft();
    ApplySafeArea();
}

void TopQuestBarMediator::ApplySafeArea() {
    auto* rect = content ? content->GetComponent<mw::RectTransform>() : nullptr;
    // Sets the offset outright instead of adding to it, so repeating it each tick does not make
    // the bar drift. A top space of 44 gives a y of -44.
    if (rect) rect->anchoredPosition.y = -GetSafeAreaSpaceForTopAndBottom()[0];
}

}  // namespace Vornhollow

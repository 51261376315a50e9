#pragma once

#include <optional>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

namespace Vornhollow {

class QuestDetailsCollectables;

/// The bar under the top bar that shows the running quest: its giver, title and progress, folded; unfolded also the
/// giver's words, the time left and the items found. Its hint button asks the quest where to look.
class TopQuestBarMediator : public DefaultMediator {
public:
    static constexpr float ROW_HEIGHT_FOLDED = 100;
    static constexpr float ROW_HEIGHT_EXPANDED = 130;
    static constexpr float PICTURE_FOLDED = 60;
    static constexpr float PICTURE_EXPANDED = 90;

    /// The bar of the main scene, for the city's plates that must keep clear of it.
    static inline mw::Ref<TopQuestBarMediator> instance;

    mw::Ref<mw::GameObject> container;
    mw::Ref<mw::GameObject> mobileContainer;
    mw::Ref<mw::GameObject> webContainer;
    mw::Ref<mw::GameObject> topRow;
    mw::Ref<mw::GameObject> questPeopleImageContainer;
    mw::Ref<mw::UiImage> questPeopleImg;
    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> desc;
    mw::Ref<mw::GameObject> descContainer;
    mw::Ref<mw::Label> progressText;
    mw::Ref<mw::GameObject> progressBar;
    mw::Ref<mw::Label> timeLeft;
    mw::Ref<QuestDetailsCollectables> collectables;
    mw::Ref<mw::GameObject> collectablesContainer;
    mw::Ref<mw::GameObject> arrow;
    mw::Ref<mw::GameObject> emptyRowToMakeSpaceForBoosters;

    std::string_view TypeName() const override { return "TopQuestBarMediator"; }

    void OnStartUpMediator(bool start) override;
    bool IsExpanded() const;
    /// The bar's rectangle on its canvas as last laid out, folded or not; none while the bar is hidden.
    std::optional<mw::Rect> ShownRect() const;
    void Refresh();
    void Fold();
    void Expand();
    void OnExpandButton();
    void OnShowHintButton();
    /// "progress 2/3" for a job of several tasks, else the whole quest's share in percent; "-" without a job.
    static std::string ProgressText();

    BOOST_DESCRIBE_CLASS(TopQuestBarMediator, (DefaultMediator),
                         (container, mobileContainer, webContainer, topRow, questPeopleImageContainer, questPeopleImg,
                          title, desc, descContainer, progressText, progressBar, timeLeft, collectables,
                          collectablesContainer, arrow, emptyRowToMakeSpaceForBoosters, OnExpandButton,
                          OnShowHintButton),
                         (), ())

protected:
    void Awake() override;

private:
    void OnRemoveQuest(const EventData& ed);
    void OnJobProgress(const EventData& ed);
    void OnRefresh(const EventData& ed);
    void OnBoosterApplied(const EventData& ed);
    void OnTick(const EventData& ed);
    void UpdateTimeLeft();
    void ApplySafeArea();
    void SetRowSizes(float row, float picture);

    bool listensToTicks_ = false;
};

}  // namespace Vornhollow

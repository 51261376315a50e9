#pragma once

#include <optional>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/QuestInfo.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "Vornhollow/Scripts/view/popups/quest/QuestDetailsOrangeRow.h"
#include "Vornhollow/Scripts/view/popups/quest/QuestDetailsRewards.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

namespace Vornhollow {

/// The thanks of a quest's giver and its reward. However it closes (the button, the back key, a video, the city
/// switching or the game resuming), closing pays the reward the city still owes, once.
class QuestCompletedPopup : public Popup<QuestCompletedPopup> {
public:
    static constexpr float ROW_HEIGHT_WITH_VIDEO = 380;
    static constexpr float ROW_HEIGHT_WITHOUT_VIDEO = 260;

    mw::Ref<mw::Label> peopleName;
    mw::Ref<mw::UiImage> peopleImg;
    mw::Ref<mw::Label> rewardsText;
    mw::Ref<mw::Label> desc;
    mw::Ref<mw::Label> collectButtonText;
    mw::Ref<QuestDetailsRewards> rewards;
    mw::Ref<mw::GameObject> vidButton;
    mw::Ref<mw::Label> vidButtonText;
    mw::Ref<QuestDetailsOrangeRow> questDetailsOrangeRow;

    std::optional<QuestInfo> qi;
    bool didCollectRegularReward = false;

    std::string_view TypeName() const override { return "QuestCompletedPopup"; }

    using DefaultPopup::Show;
    void Show(const QuestInfo& info);
    void OnCloseButton() override { Hide(); }
    void Hide() override;
    void OnDoubleIncomeByVid();

    BOOST_DESCRIBE_CLASS(QuestCompletedPopup, (DefaultPopup),
                         (peopleName, peopleImg, rewardsText, desc, collectButtonText, rewards, vidButton,
                          vidButtonText, questDetailsOrangeRow, OnCloseButton, OnDoubleIncomeByVid),
                         (), ())

private:
    void CollectOnce();
};

}  // namespace Vornhollow

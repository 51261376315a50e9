#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/model/vo/QuestInfo.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "Vornhollow/Scripts/view/popups/quest/QuestDetailsOrangeRow.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

namespace Vornhollow {

class IdleTimeProgressBarSmall;

/// The running quest at length: who asks, what to do, how far along it is, what it pays and the time left. It closes
/// itself when the quest ends or its time runs short.
class QuestDetailsPopup : public Popup<QuestDetailsPopup> {
public:
    mw::Ref<mw::Label> questPeopleName;
    mw::Ref<mw::Label> questDesc;
    mw::Ref<mw::UiImage> topImage;
    mw::Ref<mw::Label> questTitle;
    mw::Ref<QuestDetailsOrangeRow> orangeRow;
    mw::Ref<IdleTimeProgressBarSmall> progressBar;

    std::optional<QuestInfo> questInfo;

    std::string_view TypeName() const override { return "QuestDetailsPopup"; }

    void Show() override;
    void OnCloseButton() override { Hide(); }
    void Hide() override;
    void OnHintClicked();
    /// "3/5" for a job of several tasks, else the whole quest's share in percent.
    static std::string Progress();

    BOOST_DESCRIBE_CLASS(QuestDetailsPopup, (DefaultPopup),
                         (questPeopleName, questDesc, topImage, questTitle, orangeRow, progressBar, OnCloseButton,
                          OnHintClicked),
                         (), ())

private:
    void Listen(bool start);
    void OnUpdate(const EventData& ed);
    void OnTick(const EventData& ed);
    void UpdateValues();
};

}  // namespace Vornhollow

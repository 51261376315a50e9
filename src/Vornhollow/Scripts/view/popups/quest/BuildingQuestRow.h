#pragma once

#include <functional>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/QuestInfo.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

namespace Vornhollow {

class Checkmark;

/// The quest line inside a building's popups when the current job is about that building: the barber's bad haircut,
/// switching the lights off, or building at half time with the quest's builder.
class BuildingQuestRow : public mw::Component {
public:
    mw::Ref<mw::Label> title;
    mw::Ref<mw::UiImage> peopleImg;
    mw::Ref<Checkmark> checkmark;

    int buildingUid = -1;
    bool isBarberQuest = false;
    bool isLightQuest = false;
    bool isBuilderQuest = false;

    std::string_view TypeName() const override { return "BuildingQuestRow"; }

    void SetupBarberQuest(int uid, const QuestInfo& info);
    void SetupLightsQuest(int uid, const QuestInfo& info);
    void SetupBuilderQuest(int uid, const QuestInfo& info, std::function<void()> callback);
    void OnPressRow();

    BOOST_DESCRIBE_CLASS(BuildingQuestRow, (mw::Component), (title, peopleImg, checkmark, OnPressRow), (), ())

private:
    void Setup(int uid, bool barber, bool lights, bool builder);
};

}  // namespace Vornhollow

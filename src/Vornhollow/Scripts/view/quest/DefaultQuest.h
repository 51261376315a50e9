#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/QuestElementType.h"
#include "Vornhollow/Scripts/model/vo/QuestInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

class DistrictProxy;
class PeopleProxy;
class QuestElement;
class QuestProxy;

/// The base of every scripted quest. A quest is a scene object below the quest view, named as the quest; the view asks
/// it whether it may start, enables it to set up or resume its jobs in the model, forwards ticks and hints, and
/// disables it once the model has ended it. While enabled the quest owns its props in the city.
class DefaultQuest : public mw::Component {
public:
    /// Every one must be active for the quest to start.
    std::vector<mw::Ref<mw::GameObject>> requiredObjects;
    /// Building must be possible in every one of these districts for the quest to start.
    std::vector<int> requiredDistrictsUids;

    std::string_view TypeName() const override { return "DefaultQuest"; }

    const std::string& QuestName() const { return gameObject().name(); }
    static int gameSpeed();
    static QuestProxy& questProxy();
    static DistrictProxy& districtProxy();
    static PeopleProxy& peopleProxy();

    /// Shows or hides the quest object; throws, showing nothing, when the model runs another quest.
    virtual void OnEnableQuest(bool enable);
    virtual void OnShowHint() {}
    virtual void OnTick() {}
    virtual bool CheckConditions();

    /// Fills in a giver when none is set, and puts the regular reward in place of any the info had.
    void SetRegularQuestInfo(QuestInfo& info);
    static void SetMalePeople(QuestInfo& info);
    static void SetFemalePeople(QuestInfo& info);

    /// Every QuestElement below the quest, hidden ones too, gathered at the first call.
    const std::vector<mw::Ref<QuestElement>>& GetQuestElements();
    /// The next call gathers anew, finding the elements a quest made since.
    void ForgetQuestElements() { questElements.reset(); }
    QuestElement* GetQuestElementByUid(int uid);
    static QuestElement* GetQuestElementByUid(const std::vector<mw::Ref<QuestElement>>* list, int uid);
    void DisableAllQuestElements();
    void SetQuestElementsType(QuestElementType type);
    /// Smoke over the position, where a quest's thing appears or goes.
    static void ShowSmokeExplosion(mw::Vec3 position);

    BOOST_DESCRIBE_CLASS(DefaultQuest, (mw::Component), (requiredObjects, requiredDistrictsUids), (), ())

private:
    std::optional<std::vector<mw::Ref<QuestElement>>> questElements;
};

}  // namespace Vornhollow

#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "Vornhollow/Scripts/view/quest/QuestSpots.h"

namespace Vornhollow {

class TrashContainer;

/// Open trash containers of the unlocked districts smell to high heaven; the player taps each one to shut its lid.
class QuestStinkyTrash : public DefaultQuest {
public:
    static constexpr std::size_t MIN_CONTAINERS = 6;
    static constexpr std::size_t MAX_CONTAINERS = 10;

    mw::Ref<mw::GameObject> stinkyEffect;
    QuestSpots::List clickQuestElements;
    std::vector<mw::Ref<TrashContainer>> stinkyTrashContainers;

    std::string_view TypeName() const override { return "QuestStinkyTrash"; }

    /// The base conditions and more than 5 open containers.
    bool CheckConditions() override;
    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    void OnJobProgress(const EventData& ed);

    /// Up to 10 open containers with a valid uid, from the unlocked districts in random order.
    static std::vector<TrashContainer*> GetTrashcans();
    TrashContainer* GetTrashContainerByUid(int uid);
    void AddQuestElement(mw::Vec3 position, int uid);

    BOOST_DESCRIBE_CLASS(QuestStinkyTrash, (DefaultQuest), (stinkyEffect), (), ())

private:
    void StartOrResume();
};

}  // namespace Vornhollow

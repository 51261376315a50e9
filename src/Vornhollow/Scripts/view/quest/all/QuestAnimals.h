#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"

namespace Vornhollow {

/// Farm animals got loose in town: the player finds each one and taps it, and it goes home in a puff of smoke.
class QuestAnimals : public DefaultQuest {
public:
    /// What every animal of the quest is, and what each task asks for.
    QuestElementType animalType = QuestElementType::ANIMAL_GOAT;

    std::string_view TypeName() const override { return "QuestAnimals"; }

    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    void OnJobProgress(const EventData& ed);

    BOOST_DESCRIBE_CLASS(QuestAnimals, (DefaultQuest), (animalType), (), ())
};

}  // namespace Vornhollow

#pragma once

#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/QuestReward.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"

namespace Vornhollow {

/// How a quest presents itself (who gives it, its title and texts as keys under "People/" and "Quest/"), what it
/// pays and how long the player has for it.
struct QuestInfo {
    std::string peopleNameKey;
    std::string peopleImage;
    std::string questTitleKey;
    std::string questDescKey;
    std::string questCompletedDescKey;
    std::optional<QuestReward> reward;
    int secToComplete = 3600;

    std::string PeopleName() const { return PresentationUtil::Trans("People/" + peopleNameKey); }
    PresentationUtil::Sprite PeopleImage() const;
    std::string QuestTitle() const { return PresentationUtil::Trans("Quest/" + questTitleKey); }
    std::string QuestDesc() const { return PresentationUtil::Trans("Quest/" + questDescKey); }
    std::string QuestCompletedDesc() const { return PresentationUtil::Trans("Quest/" + questCompletedDescKey); }
};
BOOST_DESCRIBE_STRUCT(QuestInfo, (),
                      (peopleNameKey, peopleImage, questTitleKey, questDescKey, questCompletedDescKey, reward,
                       secToComplete))

}  // namespace Vornhollow

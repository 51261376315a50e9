/*
 * Shared steps for quests: building text keys, continuing or starting a quest, and pointing the
 * camera at a target.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestKit.h"

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow::QuestKit {

QuestInfo InfoWithKeys(const std::string& stem) {
    QuestInfo info;
    info.questTitleKey = "quest_" + stem + "_title";
    info.questDescKey = "quest_" + stem + "_desc";
    info.questCompletedDescKey = "quest_" + stem + "_completed";
    return info;
}

void ContinueOrStart(DefaultQuest& quest, const std::function<std::vector<QuestJob>()>& makeJobs, QuestInfo info,
                     bool femaleGiver) {
    auto& quests = QuestProxy::instance();
    // A current job means the quest is already under way, so makeJobs is not called and info is
    // left unused.
    if (quests.CurrentQuestJob()) return quests.ContinueCurrentQuest();
    quest.SetRegularQuestInfo(info);
    // Comes after SetRegularQuestInfo, so that the female giver has the last word.
    if (femaleGiver) DefaultQuest::SetFemalePeople(info);
    quests.SetNewCurrentQuest(quest.QuestName(), makeJobs(), info);
}

void ContinueOrStart(DefaultQuest& quest, std::vector<QuestJob> jobs, QuestInfo info) {
    ContinueOrStart(
        quest, [&jobs] { return std::move(jobs); }, std::move(info));
}

void FocusOrError(const mw::GameObject* target) {
    if (!target) return SoundProxy::instance().PlayOnce(SoundProxy::SND_ERROR);
    const mw::Vec3 at = target->transform().position();
    ScreenProxy::instance().FocusCamOn(at.x, at.y, at.z);
}

}  // namespace Vornhollow::QuestKit

/*
 * Supplies what scripted quests share: the start check, switching the quest object on and off, the
 * giver and regular reward, and access to the quest's elements. The element helpers all work on
 * one list gathered at first use, so elements made later are missed until ForgetQuestElements is
 * called. Quest state itself stays in the proxies.
 */
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"

#include <stdexcept>

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/vo/ParticleData.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(DefaultQuest);

namespace {

constexpr int kRegularKarma = 10;
constexpr float kIncomeTicksPaid = 60;

}  // namespace

int DefaultQuest::gameSpeed() { return PlayerProxy::instance().GetSpeed(); }
QuestProxy& DefaultQuest::questProxy() { return QuestProxy::instance(); }
DistrictProxy& DefaultQuest::districtProxy() { return DistrictProxy::instance(); }
PeopleProxy& DefaultQuest::peopleProxy() { return PeopleProxy::instance(); }

void DefaultQuest::OnEnableQuest(bool enable) {
    // Only enabling is checked against the model. An empty running name lets any quest be enabled,
    // and disabling passes whatever runs. The throw comes before SetActive, so the object keeps
    // its state.
    const std::string running = questProxy().RunningQuestName();
    if (enable && !running.empty() && running != QuestName())
        throw std::logic_error("Quest instance has wrong questIndex (" + QuestName() + ") runningQuestName is " +
                               running);
    gameObject().SetActive(enable);
}

// Empty requirement lists pass. A required object that no longer exists fails the check just as an
// inactive one does, and activeSelf looks at the object's own flag, not at its parents'.
bool DefaultQuest::CheckConditions() {
    for (const int uid : requiredDistrictsUids) {
        if (!districtProxy().CanBuildInDistrict(uid)) return false;
    }
    for (const auto& object : requiredObjects) {
        if (!object || !object->activeSelf()) return false;
    }
    return true;
}

void DefaultQuest::SetMalePeople(QuestInfo& info) {
    info.peopleNameKey = "male_" + std::to_string(RandomUtils::Range(1, 10));
    // The image goes by the same key as the name, so the two always match.
    info.peopleImage = info.peopleNameKey;
}

void DefaultQuest::SetFemalePeople(QuestInfo& info) {
    info.peopleNameKey = "female_" + std::to_string(RandomUtils::Range(0, 8));
    info.peopleImage = info.peopleNameKey;
}

void DefaultQuest::SetRegularQuestInfo(QuestInfo& info) {
    // If either field is missing both are replaced, so a name given without an image is lost.
    if (info.peopleNameKey.empty() || info.peopleImage.empty()) {
        if (RandomUtils::Range(0.0f, 1.0f) > 0.5f)
            SetMalePeople(info);
        else
            SetFemalePeople(info);
    }
    auto& player = PlayerProxy::instance();
    // A player flagged as a cheater never gets the hc reward, whatever the draw.
    const bool gem = QuestProxy::HC_REWARD_CHANCE > RandomUtils::Range(0.0f, 1.0f) && !player.IsCheater();
    // The soft part follows the player's income: 5 per tick times 60 ticks passes 300 to
    // ReadablePrice. The whole reward is assigned, so nothing of an earlier one remains.
    info.reward = QuestReward{.karma = kRegularKarma,
                              .hc = gem ? 1.0f : 0.0f,
                              .sc = MathUtil::ReadablePrice(player.incomePerTick * kIncomeTicksPaid)};
}

void DefaultQuest::ShowSmokeExplosion(mw::Vec3 position) {
    questProxy().ShowParticles(ParticleData::SMOKE_EXPLOSION, position.x, position.y + QuestElement::ANIMATE_Y,
                               position.z, 0);
}

const std::vector<mw::Ref<QuestElement>>& DefaultQuest::GetQuestElements() {
    // The optional tells "not gathered yet" from "gathered, none found", so a quest without
    // elements does not search its children on every call.
    if (!questElements) {
        questElements.emplace();
        for (QuestElement* element : gameObject().GetComponentsInChildren<QuestElement>(true))
            questElements->emplace_back(element);
    }
    return *questElements;
}

// A uid of 0 means no element and gives null, as does a null list. Elements destroyed since
// gathering are skipped, and of two with the same uid the first wins.
QuestElement* DefaultQuest::GetQuestElementByUid(const std::vector<mw::Ref<QuestElement>>* list, int uid) {
    if (!list || uid == 0) return nullptr;
    for (const auto& element : *list) {
        if (element && element->uid == uid) return element.Get();
    }
    return nullptr;
}

QuestElement* DefaultQuest::GetQuestElementByUid(int uid) { return GetQuestElementByUid(&GetQuestElements(), uid); }

void DefaultQuest::DisableAllQuestElements() {
    for (const auto& element : GetQuestElements()) {
        if (element) element->SetActive(false);
    }
}

void DefaultQuest::SetQuestElementsType(QuestElementType type) {
    for (const auto& element : GetQuestElements()) {
        // Changes the type only; an animation already playing goes on until the next Play call
        // picks by the new type.
        if (element) element->questElementType = type;
    }
}

}  // namespace Vornhollow

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/vo/QuestElementType.h"
#include "Vornhollow/Scripts/model/vo/QuestJob.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

class DefaultQuest;
class District;
class QuestElement;

/// The tappable spots that the street quests put over street objects of their own, which carry no quest element: an
/// empty object below the quest, with a collider three metres round and a quest element of the quest's type and the
/// object's uid, and an effect below it. A quest keeps its spots in a list of its own.
class QuestSpots {
public:
    using List = std::vector<mw::Ref<QuestElement>>;
    static constexpr float RADIUS = 3;
    /// The spots of a quest that names none are all called the quest's name and this, so that a finger finds the
    /// next one by name.
    static constexpr const char* SPOT = "_Spot";

    static QuestElement& Add(mw::GameObject& quest, List& spots, const std::string& name, mw::Vec3 at, int uid,
                             QuestElementType type);
    /// A shown copy of the effect below the spot, at its local place and scale; nothing without a template.
    static void AddEffect(QuestElement& spot, const mw::Ref<mw::GameObject>& effect, mw::Vec3 localPosition,
                          mw::Vec3 localScale);
    /// Takes the spot out of the list and destroys it.
    static void Remove(List& spots, QuestElement& spot);
    static void DestroyAll(List& spots);

    /// Resumes the model's current job, or starts the quest with the job made now, its texts, a regular giver and the
    /// regular reward.
    static void StartOrResume(DefaultQuest& quest, const std::function<QuestJob()>& makeJob, const char* titleKey,
                              const char* descKey, const char* completedKey);
    /// The hint: the camera goes to the first open task's object that `where` finds by the task's uid; with none, the
    /// error sound.
    static void HintFirstOpen(const std::function<std::optional<mw::Vec3>(int uid)>& where);

    /// The unlocked districts, in their saved order or shuffled.
    static std::vector<District*> UnlockedDistricts(bool shuffled);
    /// The component T of each active object of one list of every unlocked district, in saved order.
    template <class T>
    static std::vector<T*> ActiveInUnlocked(std::vector<mw::Ref<mw::GameObject>> District::*list);
    /// The active T of the unlocked districts whose uid field holds `uid`, wherever it stands.
    template <class T>
    static T* FindInUnlocked(std::vector<mw::Ref<mw::GameObject>> District::*list, int T::*uidField, int uid) {
        for (T* found : ActiveInUnlocked<T>(list))
            if (found->*uidField == uid) return found;
        return nullptr;
    }
};

}  // namespace Vornhollow

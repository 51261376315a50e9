/*
 * Stateless helpers: the calling quest passes in its own list of spots. Add puts a spot into both
 * the scene and the list, Remove and DestroyAll take it out of both, so the two stay in step.
 * StartOrResume and HintFirstOpen work on the quest the model runs, and the district lookups walk
 * the unlocked districts anew on each call.
 */
#include "Vornhollow/Scripts/view/quest/QuestSpots.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/vo/QuestInfo.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/view/common/map/CablePole.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "Vornhollow/Scripts/view/common/map/TrashContainer.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/quest/all/QuestKit.h"
#include "engine/scene/BoxCollider.h"

namespace Vornhollow {

// With RADIUS 3 the box has edges of 6: its faces lie 3 from the centre and its corners about 5.2.
// The returned reference is good until the spot is removed.
QuestElement& QuestSpots::Add(mw::GameObject& quest, List& spots, const std::string& name, mw::Vec3 at, int uid,
                              QuestElementType type) {
    mw::GameObject& object = mw::GameObject::Create(name, &quest);
    object.transform().SetPosition(at);
    // The engine's colliders are boxes: this one holds the sphere the spot answers in.
    object.AddComponent<mw::BoxCollider>().size = mw::Vec3(2 * RADIUS);
    auto& spot = object.AddComponent<QuestElement>();
    spot.uid = uid;
    spot.questElementType = type;
    spots.emplace_back(&spot);
    return spot;
}

void QuestSpots::AddEffect(QuestElement& spot, const mw::Ref<mw::GameObject>& effect, mw::Vec3 localPosition,
                           mw::Vec3 localScale) {
    // Without a template the spot simply has no effect and can still be tapped.
    if (!effect) return;
    mw::GameObject& copy = mw::GameObject::Instantiate(*effect, &spot.gameObject());
    copy.transform().SetLocalPosition(localPosition);
    copy.transform().SetLocalScale(localScale);
    // Shown last, once place and scale are set, and shown even if the template itself is kept
    // hidden.
    copy.SetActive(true);
}

void QuestSpots::Remove(List& spots, QuestElement& spot) {
    // References whose spot is already gone are dropped in the same pass. The list is cleaned
    // before the destroy, while the spot can still be told from those; the caller must not use it
    // afterwards.
    std::erase_if(spots, [&spot](const mw::Ref<QuestElement>& s) { return !s || s.Get() == &spot; });
    mw::GameObject::Destroy(spot.gameObject());
}

void QuestSpots::DestroyAll(List& spots) {
    for (const auto& spot : spots)
        if (spot) mw::GameObject::Destroy(spot->gameObject());
    spots.clear();
}

void QuestSpots::StartOrResume(DefaultQuest& quest, const std::function<QuestJob()>& makeJob, const char* titleKey,
                               const char* descKey, const char* completedKey) {
    QuestInfo info;
    info.questTitleKey = titleKey;
    info.questDescKey = descKey;
    info.questCompletedDescKey = completedKey;
    // makeJob is captured by reference, so the lambda is valid only during this call.
    QuestKit::ContinueOrStart(
        quest, [&makeJob] { return std::vector<QuestJob>{makeJob()}; }, std::move(info));
}

// An open task whose object `where` cannot place is passed over. With task 4 completed, 7 open but
// not found and 9 open and found, the camera goes to 9. The sound plays when there is no job, no
// open task or no place.
void QuestSpots::HintFirstOpen(const std::function<std::optional<mw::Vec3>(int uid)>& where) {
    if (const QuestJob* job = QuestProxy::instance().CurrentQuestJob()) {
        for (const QuestTask& task : job->tasks) {
            if (task.completed) continue;
            if (const auto at = where(task.questTaskElementUid))
                return ScreenProxy::instance().FocusCamOn(at->x, at->y, at->z);
        }
    }
    SoundProxy::instance().PlayOnce(SoundProxy::SND_ERROR);
}

std::vector<District*> QuestSpots::UnlockedDistricts(bool shuffled) {
    // A vector of its own, so shuffling it leaves the order of the saved districts alone.
    std::vector<District*> districts = DistrictProxy::instance().GetUnlockedDistricts();
    if (shuffled) MathUtil::ShuffleArray(districts);
    return districts;
}

// The member pointer chooses which list of each district is walked. Empty references, hidden
// objects and objects without a T are skipped.
template <class T>
std::vector<T*> QuestSpots::ActiveInUnlocked(std::vector<mw::Ref<mw::GameObject>> District::*list) {
    std::vector<T*> found;
    for (District* district : UnlockedDistricts(false))
        for (const auto& object : district->*list)
            if (object && object->activeSelf())
                if (T* component = object->GetComponent<T>()) found.push_back(component);
    return found;
}

// The template's body is in this source, so other sources link only against the types named here.
// A new T, also one used through FindInUnlocked, needs a line of its own.
template std::vector<CablePole*> QuestSpots::ActiveInUnlocked(std::vector<mw::Ref<mw::GameObject>> District::*);
template std::vector<StreetElement*> QuestSpots::ActiveInUnlocked(std::vector<mw::Ref<mw::GameObject>> District::*);
template std::vector<TrashContainer*> QuestSpots::ActiveInUnlocked(std::vector<mw::Ref<mw::GameObject>> District::*);

}  // namespace Vornhollow

/*
 * Tracks which street elements of a city are built, joining a saved uid list with the scene's
 * registered elements. ReadData comes first, since it empties the registry and loads the list by
 * which AddSE shows or hides each element. Activation then changes the scene object and the list
 * together. Queries differ in their source: some ask whether the scene object is active, others
 * whether the uid is recorded, and the two can disagree.
 */
#include "Vornhollow/Scripts/model/StreetProxy.h"

#include <algorithm>

#include "Vornhollow/Scripts/utils/common/Distribution.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {
namespace {

// RemoveAllFiles tries cities 0 to 9 and skips those for which no file name is given.
constexpr int kCitySlots = 10;
// Elements with this tag are never registered, so they are missing from the counts and lists too.
constexpr std::string_view kExcludeTag = "ExcludeFromBuilding";

bool InDistricts(const StreetElement& element, std::span<const int> districtUids) {
    return std::ranges::find(districtUids, element.districtUid) != districtUids.end();
}

}  // namespace

StreetProxy& StreetProxy::instance() {
    static StreetProxy proxy;
    return proxy;
}

std::string StreetProxy::SAVE_FILE() const { return GetSaveFileByCity(SAVE_FILE_NAME, cityIndex).value_or(""); }

void StreetProxy::ReadData(int ci) {
    // SAVE_FILE builds its name from cityIndex, so this must be set before the file is read.
    cityIndex = ci;
    ReadData(ci, ReadFile(SAVE_FILE()));
}

void StreetProxy::ReadData(int ci, const std::optional<std::string>& savedText) {
    // Drops the old city's elements as well as its list, so scene elements have to register after
    // the load.
    Reset();
    cityIndex = ci;
    StreetElementDataContainer saved;
    if (savedText && !savedText->empty() && !ReadSaved(*savedText, saved, SAVE_FILE_NAME, SAVE_FILE())) {
        saved = StreetElementDataContainer{};
    }
    container = std::move(saved);
}

void StreetProxy::Reset() {
    container.reset();
    uid2Element.clear();
}

void StreetProxy::SaveData() {
    // With no list loaded the save is skipped, which keeps an existing file from being overwritten
    // with nothing.
    if (!container) return;
    const std::string text = mw::ToJson(*container);
    // A failed write leaves the dirty flag as it was.
    if (!SaveFile(SAVE_FILE(), text)) return;
    dirty = false;
}

void StreetProxy::SaveDataImmediately() { SaveData(); }

void StreetProxy::RemoveAllFiles() {
    for (int city = 0; city < kCitySlots; ++city) {
        if (const auto fileName = GetSaveFileByCity(SAVE_FILE_NAME, city)) DeleteFile(*fileName);
    }
}

bool StreetProxy::Recorded(int uid) const {
    return container &&
           std::ranges::find(container->activatedElementUids, uid) != container->activatedElementUids.end();
}

// Keeps the list free of duplicates, on which the size-based percentage relies. It does not mark
// the data dirty; callers do that where needed.
void StreetProxy::Record(int uid) {
    if (container && !Recorded(uid)) container->activatedElementUids.push_back(uid);
}

void StreetProxy::AddSE(StreetElement* se) {
    if (!se) return;
    if (se->isExtension) return mw::Log::Debug("Street element is extension, wont add to proxy");
    const std::string& name = se->gameObject().name();
    if (se->gameObject().CompareTag(kExcludeTag))
        return mw::Log::Debug("StreetProxy wont add StreetElement with uid {}", se->elementUID);
    // A missing district or level is only logged, and the element is still registered.
    if (se->districtUid <= 0) mw::Log::Error("StreetProxy element has no districtUid {}", name);
    if (se->districtLevel <= 0) mw::Log::Error("StreetProxy element has no districtLevel {}", name);
    // The first element with a uid wins. A second one is left out and its visibility is not
    // touched.
    if (uid2Element.contains(se->elementUID))
        return mw::Log::Error("street element aready added, name {} with uid {}", name, se->elementUID);
    uid2Element[se->elementUID] = mw::Ref<StreetElement>(se);
    // Elements of level 0 or below show without being bought; the others show only if their uid is
    // in the saved list.
    se->SetActive(se->districtLevel <= 0 || Recorded(se->elementUID));
}

void StreetProxy::ActivateStreetElement(bool activate, int elementUid) {
    StreetElement* element = uid2Element.contains(elementUid) ? uid2Element.at(elementUid).TryGet() : nullptr;
    if (!element) {
        Record(elementUid);
        return mw::Log::Error(
            "StreetProxy ActivateStreetElement element is not known, not present in uid2Element with {}", elementUid);
    }
    // The scene object changes even when no list is loaded; only the recording below needs one.
    element->SetActive(activate);
    if (!container) return;
    if (!activate) {
        std::erase(container->activatedElementUids, elementUid);
        return SetDirty();
    }
    // A repeated activation raises no second event and does not mark the data dirty.
    if (Recorded(elementUid))
        return mw::Log::Error("StreetProxy ActivateStreetElement element already activated {}, name {}", elementUid,
                              element->gameObject().name());
    Record(elementUid);
    SetDirty();
    TriggerEvent(EVENT_ELEMENT_ACTIVATED, elementUid);
}

// Batch form of the activation: it raises no EVENT_ELEMENT_ACTIVATED and passes silently over uids
// already recorded.
void StreetProxy::ActivateStreetElements(const std::vector<int>& elementUids) {
    for (const int uid : elementUids) {
        StreetElement* element = uid2Element.contains(uid) ? uid2Element.at(uid).TryGet() : nullptr;
        // The uid is recorded although its element is not registered, so AddSE shows the element
        // if it registers later.
        if (!element) {
            Record(uid);
            continue;
        }
        element->SetActive(true);
        if (Recorded(uid)) continue;
        Record(uid);
        SetDirty();
    }
}

StreetElement* StreetProxy::GetStreetElementByUid(int uid) const {
    const auto found = uid2Element.find(uid);
    // A registered element whose reference no longer resolves is treated like an unknown uid, so
    // callers must expect null.
    if (found != uid2Element.end() && found->second) return found->second.Get();
    mw::Log::Error("StreetProxy GetStreetElementByUid unknown uid {}", uid);
    return nullptr;
}

bool StreetProxy::IsActiveStreetElement(int elementUid) const { return Recorded(elementUid); }

bool StreetProxy::IsBought(const StreetElement& element) const {
    return element.ElementIsActive() || Recorded(element.elementUID);
}

std::vector<int>& StreetProxy::GetActivatedElementUids() {
    // Creates an empty list if none is loaded, which SaveData then regards as loaded data. The
    // returned reference is valid only until the next Reset or ReadData.
    if (!container) container.emplace();
    return container->activatedElementUids;
}

std::vector<StreetElement*> StreetProxy::GetStreetElementReferences() const {
    std::vector<StreetElement*> list;
    for (const auto& [uid, element] : uid2Element) {
        // References that no longer resolve are skipped, so the result can be shorter than
        // uid2Element. The pointers do not own the elements.
        if (element) list.push_back(element.Get());
    }
    return list;
}

std::vector<StreetElement*> StreetProxy::GetStreetElementsByType(MapElementType mtype, int districtLevel) const {
    std::vector<StreetElement*> list;
    for (StreetElement* element : GetStreetElementReferences()) {
        // The level must match exactly, and elements with uid 0 are left out.
        if (element->type == mtype && element->districtLevel == districtLevel && element->elementUID != 0)
            list.push_back(element);
    }
    return list;
}

std::vector<StreetElement*> StreetProxy::GetActiveStreetElementsByType(MapElementType mtype, int districtLevel) const {
    std::vector<StreetElement*> list = GetStreetElementsByType(mtype, districtLevel);
    // Filters by the saved list, so a bought element that is hidden for the moment still counts.
    std::erase_if(list, [this](const StreetElement* element) { return !Recorded(element->elementUID); });
    return list;
}

std::vector<StreetElement*> StreetProxy::GetInactiveStreetElementRefereces(MapElementType mtype) const {
    std::vector<StreetElement*> list;
    for (StreetElement* element : GetStreetElementReferences()) {
        // Goes by the scene state, unlike the recorded filter above. Statues are left out even
        // when STATUE is the type asked for.
        if (element->ElementIsActive() || element->type == MapElementType::STATUE) continue;
        if (mtype == MapElementType::UNDEFINED || element->type == mtype) list.push_back(element);
    }
    return list;
}

std::pair<int, int> StreetProxy::GetOverallElementsBuilt(std::span<const int> districtUids) const {
    std::pair<int, int> built{0, 0};
    for (StreetElement* element : GetStreetElementReferences()) {
        if (!InDistricts(*element, districtUids)) continue;
        ++built.second;
        if (element->ElementIsActive()) ++built.first;
    }
    return built;
}

// Districts without elements count as fully furnished: nothing is missing there.
float StreetProxy::GetOverallPercentBuilt(std::span<const int> districtUids) const {
    // With 3 of 12 elements active the result is 0.25.
    const auto [active, total] = GetOverallElementsBuilt(districtUids);
    if (total == 0) return 1;
    return static_cast<float>(active) / static_cast<float>(total);
}

float StreetProxy::GetOverallPercentBuilt() const {
    const auto saved = static_cast<float>(container ? container->activatedElementUids.size() : 0);
    // One less than the registered count is the full amount: with 12 registered, 11 recorded uids
    // give 1.0.
    const auto elements = static_cast<float>(uid2Element.size()) - 1;
    // With one element or none registered there is nothing to divide by, so any recorded uid
    // counts as complete.
    if (elements <= 0) return saved > 0 ? 1.0f : 0.0f;
    // The list may hold uids with no registered element, so the ratio can exceed 1 before
    // clamping.
    return std::clamp(saved / elements, 0.0f, 1.0f);
}

float StreetProxy::GetOverallSatisfactionForStreetElements(int districtLevel, std::span<const int> districtUids) const {
    // Low levels get a bonus that shrinks by 0.2 per level and is gone at level 5. At level 4 with
    // a quarter built this gives 0.25 + 0.2 = 0.45; at level 2 with half built, 0.5 + 0.6 is
    // capped at 1.
    return std::min(1.0f,
                    GetOverallPercentBuilt(districtUids) + std::max(0.0f, 1 - static_cast<float>(districtLevel) / 5));
}

StreetElementDistribution StreetProxy::GetStreetElementDistributionForDistrict(std::span<const int> districts,
                                                                               MapElementType mtype) const {
    StreetElementDistribution distribution;
    for (StreetElement* element : GetStreetElementReferences()) {
        if (!InDistricts(*element, districts)) continue;
        // UNDEFINED stands for no type filter.
        if (mtype != MapElementType::UNDEFINED && element->type != mtype) continue;
        ++distribution.desired;
        if (element->ElementIsActive()) ++distribution.current;
    }
    return distribution;
}

mw::OrderedMap<MapElementType, std::array<int, 2>> StreetProxy::GetStreetElementDistributionForDistrict(
    std::span<const int> districtUids) const {
    mw::OrderedMap<MapElementType, std::array<int, 2>> distribution;
    for (StreetElement* element : GetStreetElementReferences()) {
        if (!InDistricts(*element, districtUids)) continue;
        // The entry is made at a type's first element, built or not, so a type with nothing active
        // still appears with its total.
        auto& entry = distribution[element->type];
        if (element->ElementIsActive()) ++entry[0];
        ++entry[1];
    }
    return distribution;
}

std::vector<MapElementType> StreetProxy::GetStreetElementWithWorstDistribution(
    std::span<const int> districtUids) const {
    // Types without an element in these districts are not passed on for ranking.
    return LeastBuiltFirst(GetStreetElementDistributionForDistrict(districtUids));
}

StreetElement* StreetProxy::GetClosestElement(const std::vector<StreetElement*>& list, MapElementType type,
                                              mw::Vec3 position) {
    StreetElement* closest = nullptr;
    float best = 0;
    for (StreetElement* element : list) {
        // Only inactive elements qualify, so the result is the nearest one still to be built, or
        // null if there is none.
        if (!element || element->type != type || element->ElementIsActive()) continue;
        const float distance = glm::distance(element->pos(), position);
        // The first candidate is taken whatever its distance, since best has no meaning until
        // then. On a tie the earlier one stays.
        if (closest && distance >= best) continue;
        closest = element;
        best = distance;
    }
    return closest;
}

// Considers each non-null element, active or not and of whatever type.
StreetElement* StreetProxy::GetClosestElement(const std::vector<StreetElement*>& list, mw::Vec3 position) {
    StreetElement* closest = nullptr;
    float best = 0;
    for (StreetElement* element : list) {
        if (!element) continue;
        const float distance = glm::distance(element->pos(), position);
        if (closest && distance >= best) continue;
        closest = element;
        best = distance;
    }
    return closest;
}

void StreetProxy::PrintLeftElements() const {
    for (StreetElement* element : GetStreetElementReferences()) {
        // Goes by the saved list, so elements that show only because of their level are printed as
        // left too.
        if (!Recorded(element->elementUID))
            mw::Log::Debug("StreetProxy PrintLeftElements Element {}, UID {}", element->gameObject().name(),
                           element->elementUID);
    }
}

void StreetProxy::PrintDistribution() const {
    mw::OrderedMap<MapElementType, int> counts;
    // Counts registered elements per type, whether built or not.
    for (StreetElement* element : GetStreetElementReferences()) ++counts[element->type];
    for (const auto& [type, count] : counts)
        mw::Log::Debug("StreetProxy PrintDistribution {} = {}", mw::EnumName(type), count);
}

void StreetProxy::RemoveColliders(mw::GameObject& object) {
    // Collected first so that destroying a collider cannot disturb the walk over the component
    // list.
    std::vector<mw::BoxCollider*> colliders;
    for (const auto& component : object.components()) {
        if (auto* collider = dynamic_cast<mw::BoxCollider*>(component.get())) colliders.push_back(collider);
    }
    for (mw::BoxCollider* collider : colliders) mw::GameObject::Destroy(*collider);
}

}  // namespace Vornhollow

/*
 * Runs a quest to buy building extensions of one kind, chosen by questElementType. The table
 * kKinds ties that type to the name used when asking a building about its extensions and to the
 * stem of the quest's text keys. CheckConditions looks at the named buildings and extensions,
 * OnEnableQuest makes one job with a task for each extension, and the hint leads to a building
 * that still lacks one.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestExtension.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/quest/all/QuestKit.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestExtension);

namespace {

struct ExtensionKind {
    QuestElementType type;
    const char* shortName;
    // Goes through QuestKit::InfoWithKeys, so "helipad" gives "quest_helipad_title" and its two
    // companions.
    const char* keyStem;
};

constexpr ExtensionKind kKinds[] = {
    {QuestElementType::EXTENSION_HELIPAD, "Helipad_", "helipad"},
    {QuestElementType::EXTENSION_SOLARPANELS, "Solar_Panels_", "solar"},
    {QuestElementType::EXTENSION_ANTENNA, "Antenna_", "antenna"},
};

const ExtensionKind* KindOf(QuestElementType type) {
    const auto* found = std::ranges::find(kKinds, type, &ExtensionKind::type);
    return found == std::end(kKinds) ? nullptr : found;
}

bool OwnedAndBuilt(const BuildingReferences* building) {
    if (!building || !building->BuildingIsActive()) return false;
    const auto data = BuildingProxy::instance().GetActiveBuildingDataByUid(building->uid);
    return data && data->IsBuilt();
}

}  // namespace

std::string QuestExtension::GetRequiredExtensionShortName() const {
    const ExtensionKind* kind = KindOf(questElementType);
    // A type outside the table yields an empty string, as a std::string must not be built from a
    // null pointer.
    return kind ? kind->shortName : "";
}

bool QuestExtension::CheckConditions() {
    if (!DefaultQuest::CheckConditions()) return false;
    // An empty reference among the buildings blocks the quest, while an empty one among the
    // extensions is passed over. With no buildings listed this test holds; with no extensions
    // listed the next one fails.
    if (!std::ranges::all_of(buildings, [](const auto& ref) { return OwnedAndBuilt(ref.TryGet()); })) return false;
    return std::ranges::any_of(extentions, [](const auto& ref) { return ref && !ref->activeSelf(); });
}

void QuestExtension::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    if (!enable) return;
    QuestJob job(QuestJobType::BUY_EXTENSION);
    // Every extension named gets a task, bought ones too: any purchase of the kind, anywhere, counts.
    for (std::size_t i = 0; i < extentions.size(); ++i) job.AddTask(questElementType, -1);
    const ExtensionKind* kind = KindOf(questElementType);
    QuestKit::ContinueOrStart(*this, {std::move(job)}, kind ? QuestKit::InfoWithKeys(kind->keyStem) : QuestInfo{});
}

void QuestExtension::OnShowHint() {
    const std::string shortName = GetRequiredExtensionShortName();
    for (const auto& ref : buildings) {
        const BuildingReferences* building = ref.TryGet();
        if (building && !building->HasActiveExtension(shortName))
            return QuestKit::FocusOrError(&building->gameObject());
    }
    // Reached when no listed building lacks the extension; the null target plays the error sound.
    QuestKit::FocusOrError(nullptr);
}

}  // namespace Vornhollow

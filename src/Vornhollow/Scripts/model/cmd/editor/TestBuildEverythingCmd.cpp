/*
 * Walks the districts on a timer: Run grants the money and starts a looping sequence, and each
 * pass calls NextBuild for one step. districtIndex, buildingIndex and seIndex hold the whole
 * position of the walk between passes. A step takes at most one building and one street element,
 * and a pass that finds neither left moves on to the next district. Finish stops the sequence and
 * either starts the extension pass or marks everything as finished, so with extensions enabled
 * done() turns true before finished().
 */
#include "Vornhollow/Scripts/model/cmd/editor/TestBuildEverythingCmd.h"

#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyExtensionCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyStreetElementCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpApartmentsCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpRentCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/UnlockDistrictCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/BuyResourceStructureCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/LevelUpResourceStructureCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingOperationUtil.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "Vornhollow/Scripts/view/popups/DistrictUnlockedPopup.h"
#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

constexpr float kStepSeconds = 0.05f;
// An upper limit: 5000 passes at 0.05 s are 250 s of game time. Finish is reached from within a
// pass, so the walk has to fit into this number.
constexpr int kPasses = 5000;
constexpr int kBuildingLevelUps = 9;
constexpr int kStructureLevelUps = 8;
constexpr int kDistrictsWalked = 3;

// Returns null for a missing list, an index out of range and a dead reference alike, and NextBuild
// ends the walk on each of them.
District* DistrictAt(int index) {
    auto* list = DistrictProxy::instance().GetDistricts();
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<std::size_t>(index)].TryGet();
}

// The index is not checked here, so callers must have compared it with the list's size. Null means
// a dead object or one without the component.
template <class T>
T* ComponentAt(const District::Objects& objects, int index) {
    const mw::GameObject* object = objects[static_cast<std::size_t>(index)].TryGet();
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void TestBuildEverythingCmd::Run() {
    mw::Log::Debug("TestBuildEverythingCmd Run");
    auto& player = PlayerProxy::instance();
    player.ChangeCurrency(1000000, Currency::HARD);
    player.ChangeCurrency(1e10f, Currency::SOFT);
    sequence = TSequence::Sequence();
    // shared_from_this needs a shared pointer that already owns this object, and throws
    // std::bad_weak_ptr without one. The copy in the callback keeps the object alive between
    // passes.
    sequence->SetDelay(kStepSeconds).SetLoops(kPasses).AppendCallback([self = shared_from_this()] {
        self->NextBuild();
    });
}

void TestBuildEverythingCmd::NextBuild() {
    District* district = DistrictAt(districtIndex);
    // A city with fewer districts than the walk expects ends where its list does.
    if (!district) return Finish();
    mw::Log::Debug("TestBuildEverythingCmd districtIndex {}, buildingIndex {}, seIndex {}", districtIndex,
                   buildingIndex, seIndex);
    // Both flags are taken before the indices move, so changing the district needs a pass of its
    // own. With 2 buildings and 3 street elements, three passes buy and the fourth moves on.
    const bool buildingLeft = buildingIndex < static_cast<int>(district->buildings.size());
    const bool elementLeft = seIndex < static_cast<int>(district->streetElements.size());
    if (buildingLeft) {
        if (auto* building = ComponentAt<BuildingReferences>(district->buildings, buildingIndex))
            BuyBuilding(building->uid);
        // Advances even when the object is gone or has no component. Otherwise the walk would stay
        // at that entry until its passes ran out.
        ++buildingIndex;
    }
    if (elementLeft) {
        if (auto* element = ComponentAt<StreetElement>(district->streetElements, seIndex))
            BuyStreetElement(*element, district->gameObject().name());
        ++seIndex;
    }
    if (buildingLeft || elementLeft) return;

    buildingIndex = 0;
    seIndex = 0;
    ++districtIndex;
    if (District* next = DistrictAt(districtIndex)) {
        mw::Log::Debug("TestBuildEverythingCmd about to unlock next district at index {}, level {}", districtIndex,
                       next->districtLevel);
        UnlockDistrictCmd().Run(next->uid);
        // Hides the reward popup at once, as nobody needs to answer it during the walk.
        if (auto* popup = DistrictUnlockedPopup::instance.TryGet()) popup->Hide();
    }
    // Checked after the unlock, so the district behind the last one walked is opened too: after
    // index 2 the walk unlocks index 3 and ends without buying there.
    if (districtIndex >= kDistrictsWalked) Finish();
}

void TestBuildEverythingCmd::BuyBuilding(int uid) {
    BuyBuildingCmd().Run(uid, Currency::HARD, false);
    const auto record = BuildingProxy::instance().GetActiveBuildingDataByUid(uid);
    BuildingReferences* building = BuildingProxy::instance().GetBuildingRefByUid(uid);
    // No record means that the purchase did not go through, and then there is nothing to level up.
    if (!upgradeBuildings || !record || !building) return;
    // Common buildings are bought but get no level-ups for apartments or rent.
    if (BuildingOperationUtil::IsCommonBuilding(building->GetBuildingOperation())) return;
    for (int i = 0; i < kBuildingLevelUps; ++i) {
        // Apartments and rent are checked separately in each round, so one can go on rising after
        // the other has reached its maximum.
        if (!record->MaxApartmentsReached()) LevelUpApartmentsCmd().Run(uid);
        if (!record->MaxRentReached()) LevelUpRentCmd().Run(uid);
        // Paid in after the round's level-ups, so the first round draws on the money already there
        // and each later one also on this grant.
        PlayerProxy::instance().ChangeCurrency(1e8f, Currency::SOFT);
    }
}

void TestBuildEverythingCmd::BuyStreetElement(const StreetElement& element, const std::string& districtName) {
    const int elementUid = element.elementUID;
    // Supply structures leave here before the lookup below, which applies to the ordinary elements
    // only.
    if (ResourceTypeUtil::GetResourceTypeByMapElementType(element.type) != ResourceType::UNDEFINED)
        return BuyResourceStructure(elementUid);
    if (!StreetProxy::instance().GetStreetElementByUid(elementUid)) {
        return mw::Log::Error(
            "Found Street Element {} in district {} but not in StreetProxy with elementUID {}, tag {}",
            element.gameObject().name(), districtName, elementUid, element.gameObject().tag());
    }
    BuyStreetElementCmd().Run(elementUid);
}

void TestBuildEverythingCmd::BuyResourceStructure(int elementUid) {
    // The city starts with a few supply structures: buying one again would charge for nothing.
    if (!StreetProxy::instance().IsActiveStreetElement(elementUid))
        BuyResourceStructureCmd().Run(elementUid, Currency::SOFT);
    // A structure that was active from the start passes this test too and is levelled like a new
    // one. Without resource data there is nothing to level.
    if (!upgradeBuildings || !ResourceProxy::instance().GetResourceDataByElementUid(elementUid)) return;
    for (int i = 0; i < kStructureLevelUps; ++i) {
        LevelUpResourceStructureCmd().Run(elementUid);
        PlayerProxy::instance().ChangeCurrency(1e8f, Currency::SOFT);
    }
}

void TestBuildEverythingCmd::Finish() {
    mw::Log::Debug("TestBuildEverythingCmd completed");
    // Back to the start, so that another Run on this object would begin with the first district
    // again.
    districtIndex = 0;
    buildingIndex = 0;
    seIndex = 0;
    done_ = true;
    // NextBuild is public and can get here without Run, in which case there is no sequence to
    // stop.
    if (sequence) sequence->Kill();
    // In this case finished_ is left to the last step of the extension pass.
    if (buyExtensions) return NextExtensionBuild();
    finished_ = true;
}

void TestBuildEverythingCmd::NextExtensionBuild() {
    auto& buildings = BuildingProxy::instance();
    // The steps are gathered first and run later from a timer. They capture the uids by value, so
    // they do not depend on references into the record list.
    std::vector<TSequence::Action> steps;
    for (const auto& record : buildings.GetActiveBuildingDataList()) {
        if (!record || !record->IsBuilt()) continue;
        for (const ExtensionData& extension : record->extensionsData) {
            if (extension.active) continue;
            steps.emplace_back([building = record->uid, uid = extension.uid] { BuyExtensionCmd().Run(building, uid); });
        }
    }
    // Appended even when there is nothing to buy, so finished_ gets set in that case as well. The
    // weak pointer lets the object go earlier: the purchases carry on without it, and only the
    // flag is skipped.
    steps.emplace_back([walk = weak_from_this()] {
        mw::Log::Debug("complete NextExtensionBuild");
        if (const auto self = walk.lock()) self->finished_ = true;
    });
    TSequence::Sequence()->SetDelay(0.1f).AppendCallbacks(steps);
}

}  // namespace Vornhollow

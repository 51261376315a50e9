/*
 * Carries a city load from the request to the running city, over several frames. Start does the
 * immediate part: it resets a loaded city, reads the player record, picks the city and lets the
 * proxies read their data. LoadScene then waits for the additive scene, MoveCityObjects takes the
 * wanted roots into the main scene while hidden, and RunSteps calls the set-up steps in order. The
 * command carries two things between these stages: the hidden roots, which Step13 shows again, and
 * whether a first spline was unlocked.
 */
#include "Vornhollow/Scripts/model/cmd/city/LoadCityCmd.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/ParkingProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/StatueProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"
#include "Vornhollow/Scripts/model/cmd/city/ResetCityCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/UpdateBuildCityProgressCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/UpdateOverallSatisfactionCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/CityGoesIntoForegroundCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCHFValueCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCarDistributionCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateParkingCmd.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "Vornhollow/Scripts/utils/common/MapUtils.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchCamera.h"

namespace Vornhollow {
namespace {

// ResetCityCmd looks for the city's roots in a scene of this same name, so the two names have to
// change together.
constexpr const char* kMainScene = "Demo_Scene_1";
// Sizes the step table and scales the progress in RunSteps. If it is raised without a new table
// entry, the last entry is a null member pointer.
constexpr int kSteps = 5;

// Picks the street elements that Step3 looks at. Other types are passed over there.
bool IsSupplyKind(MapElementType type) {
    return type == MapElementType::RESOURCE_WATER || type == MapElementType::RESOURCE_ELECTRICITY ||
           type == MapElementType::RESOURCE_GARBAGE;
}

float RealTime() { return static_cast<float>(mw::Time::realtimeSinceStartup()); }

}  // namespace

// The command has to be owned by a shared_ptr, because both routines call shared_from_this. On a
// plain local object that call would throw.
void LoadCityCmd::Run(int cityIndex) { std::make_shared<LoadCityCmd>()->Start(cityIndex); }

void LoadCityCmd::Start(int cityIndex) {
    auto& log = LogProxy::instance();
    auto& player = PlayerProxy::instance();
    log.BootTimeLogBegin("LoadCityCmd Run");
    player.PrepareCityLoad(cityIndex);
    // A teardown is needed only when a city is already up, so a first load goes straight to
    // reading.
    if (player.CityLoadedAndSetup()) {
        player.SetCityLoadProgress(0.1f);
        ResetCityCmd().Run();
    }
    // Comes after ResetCityCmd, which also resets PlayerProxy. Read earlier, the record would be
    // exposed to that reset.
    player.ReadData();

    const bool oldVersion = player.DidPlayVersion("2.9.8") || player.DidPlayVersion("2.9.0");
    // Written on every load, so a value left by an earlier load does not carry over. Having played
    // either of the two versions is enough for 0.7.
    BalanceGlobals::BUILDTIME_MULT = oldVersion ? 0.7f : 1.0f;
    mw::Log::Debug("LoadCityCmd BUILDTIME_MULT {}", BalanceGlobals::BUILDTIME_MULT);

    // With the player in city 0, an argument of -1 gives index 0 and no change, while 2 gives
    // index 2 and calls ChangeCity first, so that the proxies read the data of the new city.
    const int index = cityIndex == -1 ? player.GetCityIndex() : cityIndex;
    if (index != player.GetCityIndex()) player.ChangeCity(index);
    SetupProxies(index);
    player.BeginCityLoad();
    log.BootTimeLogEnd("LoadCityCmd Run");

    // The routines run on this object. Without it the load ends here, after the proxies have read
    // their data but before any scene is loaded.
    auto* root = ScreenProxy::instance().initializer.TryGet();
    if (!root) return mw::Log::Error("LoadCityCmd has no main-scene root to load the city on");
    root->StartRoutine(LoadScene());
}

// Lets each per-city model read its data for the index. PlayerProxy must have been read before,
// since its test data is used below, and it is told last, when the others are done.
void LoadCityCmd::SetupProxies(int cityIndex) {
    QuestProxy::instance().ReadData(cityIndex);
    BuildingProxy::instance().ReadData(cityIndex);
    CarProxy::instance().ReadData(cityIndex);
    // TODO(CodeProxy): CodeProxy.instance.ReadData(cityIndex), then CodeProxy.root = ScreenProxy.initializer
    DistrictProxy::instance().ReadData(cityIndex);
    HeliProxy::instance().ReadData(cityIndex);
    MarkerProxy::instance().ReadData(cityIndex);
    PeopleProxy::instance().ReadData(cityIndex);
    // TODO(PurchaseProxy): PurchaseProxy.instance.ReadData(cityIndex)
    ResourceProxy::instance().ReadData(cityIndex);
    SoundProxy::instance().ReadData(ScreenProxy::instance().initializer, cityIndex);
    StatueProxy::instance().ReadData(cityIndex);
    StreetProxy::instance().ReadData(cityIndex);
    CHFProxy::instance().ReadData(cityIndex);
    ParkingProxy::instance().ReadData(cityIndex);
    PublicTransportationProxy::instance().ReadData(cityIndex);
    CashBoosterProxy::instance().ReadData(cityIndex);
    const ABTestData* abTests = PlayerProxy::instance().GetAbTestData();
    // Only a test value of exactly 1 gives 70. Any other value, or no test data at all, gives 30.
    PeopleProxy::instance().MaxCivilians = abTests && abTests->maxPeople == 1 ? 70 : 30;
    PlayerProxy::instance().AllProxiesDidSetup();
}

// The routines hold the command, so it lives until its last step.
mw::Routine LoadCityCmd::LoadScene() {
    const auto self = shared_from_this();
    auto& player = PlayerProxy::instance();
    auto& screen = ScreenProxy::instance();
    LogProxy::instance().BootTimeLogBegin("LoadCityCmd CityScene");
    TimeUtil::CityLoadBeginTime = RealTime();
    // Selects the layout first, because the camera bounds, start pose, scene name and list of kept
    // roots below are all asked of MapUtils.
    MapUtils::Setup(player.GetCityIndex());
    if (auto* camera = screen.mainCamera.TryGet()) camera->fieldOfView = 49;
    if (auto* touch = screen.mtc.TryGet()) {
        // The four values are used from the back, two for each corner: {10, 20, 30, 40} becomes
        // the corners {40, 30} and {20, 10}.
        const auto b = MapUtils::CamBoundary();
        touch->SetBounds({static_cast<float>(b[3]), static_cast<float>(b[2])},
                         {static_cast<float>(b[1]), static_cast<float>(b[0])});
        touch->transform().SetPosition(MapUtils::CamStartPos());
        touch->transform().SetEulerAngles(MapUtils::CamStartRot());
        // Called after the start pose is set, so the bounds are applied to the new position and
        // not to the old one.
        touch->ApplyBounds();
    }
    const std::string sceneName = MapUtils::GetSceneName();
    const auto load = mw::SceneManager::LoadAdditive(sceneName);
    while (!load->IsDone()) {
        // The scene load fills the stretch from 0.3 to 0.6 of the whole progress: half loaded
        // gives 0.45. The loop waits a frame each time round, so the game keeps drawing meanwhile.
        player.SetCityLoadProgress(0.3f + 0.3f * load->progress());
        co_await mw::NextFrame();
    }
    TimeUtil::CityLoadEndTime = RealTime();
    LogProxy::instance().BootTimeLogEnd("LoadCityCmd CityScene");
    if (!load->scene()) co_return;  // the failure is reported by the load
    MoveCityObjects(sceneName);
    // The steps start only after the roots have been moved, since they work on the city's objects
    // and Step13 needs the list that the move fills.
    if (auto* root = screen.initializer.TryGet()) root->StartRoutine(self->RunSteps());
}

// Sorts the roots of the loaded city scene by name. Those on the layout's list are hidden,
// remembered and moved to the main scene, the others are destroyed, and the emptied scene is
// unloaded.
void LoadCityCmd::MoveCityObjects(const std::string& citySceneName) {
    LogProxy::instance().BootTimeLogBegin("LoadCityCmd MoveCityObjects");
    mw::Scene* city = mw::SceneManager::Find(citySceneName);
    mw::Scene* main = mw::SceneManager::Find(kMainScene);
    if (!city || !main)
        return mw::Log::Error("LoadCityCmd cannot find the scenes {} and {}", citySceneName, kMainScene);
    const auto kept = MapUtils::GetAllCitySceneObjectNames();
    for (mw::GameObject* root : city->RootObjects()) {
        // The name has to match exactly, so a root renamed in the scene but not in the layout's
        // list is destroyed here.
        if (std::ranges::find(kept, root->name()) == kept.end()) {
            mw::GameObject::Destroy(*root);
            continue;
        }
        // Hidden until Step13, so the half-built city is not seen while the steps run.
        root->SetActive(false);
        // Held as a Ref and not as a bare pointer, so Step13 can find out whether the object still
        // exists.
        objectsToActivate.emplace_back(*root);
        mw::SceneManager::MoveToScene(*root, *main);
    }
    // Must follow the moves, because a root still in the city scene would go away with it.
    mw::SceneManager::Unload(*city);
    LogProxy::instance().BootTimeLogEnd("LoadCityCmd MoveCityObjects");
}

mw::Routine LoadCityCmd::RunSteps() {
    const auto self = shared_from_this();
    using Step = void (LoadCityCmd::*)();
    // The order matters: Step3 activates the initial supply elements before Step5 looks for active
    // ones without resource data, and Step13 shows the city once the others have run.
    static constexpr Step startSteps[kSteps] = {&LoadCityCmd::Step3, &LoadCityCmd::Step4, &LoadCityCmd::Step5,
                                                &LoadCityCmd::Step9, &LoadCityCmd::Step13};
    for (int i = 0; i < kSteps; ++i) {
        // Covers the stretch from 0.6 upwards: with five steps the values are 0.6, 0.66, 0.72,
        // 0.78 and 0.84. Step13 itself reports the load as complete.
        PlayerProxy::instance().SetCityLoadProgress(0.6f + 0.3f * static_cast<float>(i) / kSteps);
        (this->*startSteps[i])();
        // Gives each step a frame of its own, so the set-up work does not fall into one long
        // frame.
        co_await mw::EndOfFrame();
    }
}

void LoadCityCmd::Step3() {
    for (const StreetElement* element : StreetProxy::instance().GetStreetElementReferences()) {
        if (!element || !IsSupplyKind(element->type)) continue;
        // Caught for each element, so one that throws is logged with its uid and the rest are
        // still set up.
        try {
            SetupResourceStructureForStart(*element);
        } catch (const std::exception& e) {
            mw::Log::Error("{}, elementUID {}", e.what(), element->elementUID);
        }
    }
}

// Makes sure that a supply element which belongs to the start of a city is active and produces. An
// element that is already active is not registered again, but it can still unlock the first
// spline.
void LoadCityCmd::SetupResourceStructureForStart(const StreetElement& element) {
    const std::string& name = element.gameObject().name();
    if (!ElementNameUtil::IsInitialResourceElement(name)) return;
    auto& streets = StreetProxy::instance();
    if (!streets.IsActiveStreetElement(element.elementUID)) {
        streets.ActivateStreetElement(true, element.elementUID);
        // If no short name can be derived, the full object name is used for the multiplier lookup.
        const std::string shortName(ElementNameUtil::GetShortNameByFullObjectName(name).value_or(name));
        ResourceProxy::instance().AddProducingElement(element.elementUID,
                                                      BalanceMults::GetResourceStructureProductionMult(shortName),
                                                      ResourceTypeUtil::GetResourceTypeByMapElementType(element.type));
    }
    // Tried with one element after another until an unlock succeeds, then not again during this
    // load.
    if (!didUnlockFirstSpline)
        didUnlockFirstSpline = CarProxy::instance().UnlockClosestSpline(element.transform().position());
}

// Runs before Step5, which compares the saved records with the building references.
void LoadCityCmd::Step4() {
    LogProxy::instance().BootTimeLogBegin("LoadCityCmd Step4");
    BuildingProxy::instance().SetupBuildings();
    LogProxy::instance().BootTimeLogEnd("LoadCityCmd Step4");
}

// Brings saved data and scene into line, in both directions: building records without a building
// in the scene are removed, and active supply elements without resource data get it.
void LoadCityCmd::Step5() {
    LogProxy::instance().BootTimeLogBegin("LoadCityCmd Step5");
    auto& buildings = BuildingProxy::instance();
    const auto saved = buildings.GetActiveBuildingDataList();  // a copy: records go while we walk
    for (const auto& record : saved) {
        if (!record || buildings.GetBuildingRefByUid(record->uid)) continue;
        mw::Log::Debug("RemoveNonExistingBuildingUids remove building {}", record->uid);
        buildings.RemoveActiveBuilding(record);
    }
    auto& resources = ResourceProxy::instance();
    bool added = false;
    for (const StreetElement* element : StreetProxy::instance().GetStreetElementReferences()) {
        if (!element || !element->ElementIsActive()) continue;
        // Elements whose type stands for no resource have nothing to produce, so they are left
        // out.
        if (ResourceTypeUtil::GetResourceTypeByMapElementType(element->type) == ResourceType::UNDEFINED) continue;
        // Skips elements that already have their data, including those Step3 has just registered,
        // so none is added twice.
        if (resources.GetResourceDataByElementUid(element->elementUID)) continue;
        const std::string& name = element->gameObject().name();
        resources.AddProducingElement(element->elementUID,
                                      BalanceMults::GetResourceStructureProductionMultByFullName(name),
                                      ResourceTypeUtil::GetResourceTypeByMapElementType(element->type));
        added = true;
    }
    // Marked only when something was added, so an unchanged city causes no needless save.
    if (added) resources.SetDirty();
    LogProxy::instance().BootTimeLogEnd("LoadCityCmd Step5");
}

// Works out the values that depend on buildings, districts and streets, which is why it comes
// after the steps that set these up and clean them.
void LoadCityCmd::Step9() {
    LogProxy::instance().BootTimeLogBegin("LoadCityCmd Step9");
    DistrictProxy::instance().SetupDistricts();
    // AddHelisAtHelipads both places the helicopters and returns the number that becomes the
    // total.
    HeliProxy::instance().SetTotalHelis(HeliProxy::instance().AddHelisAtHelipads());
    UpdateOverallSatisfactionCmd().Run();
    // Read after SetupDistricts, so the stored level is that of the loaded districts.
    PublicTransportationProxy::instance().lastDistrictLevel = DistrictProxy::instance().DistrictLevel();
    UpdateParkingCmd().Run();
    UpdateCHFValueCmd().Run();
    UpdateBuildCityProgressCmd().Run();
    UpdateCarDistributionCmd().Run();
    LogProxy::instance().BootTimeLogEnd("LoadCityCmd Step9");
}

// Shows the city and ends the load. The roots become active before the mediators start, and the
// load is marked complete before the city goes into the foreground.
void LoadCityCmd::Step13() {
    auto& log = LogProxy::instance();
    log.BootTimeLogBegin("LoadCityCmd Step13");
    for (auto& object : objectsToActivate)
        if (auto* root = object.TryGet()) root->SetActive(true);
    objectsToActivate.clear();
    log.BootTimeLogBegin("LoadCityCmd Step13 mediators");
    // The counterpart of the same event with 0, which ResetCityCmd sends when a city is torn down.
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
    log.BootTimeLogEnd("LoadCityCmd Step13 mediators");
    log.BootTimeLogBegin("LoadCityCmd Step13 cityloadcomplete");
    PlayerProxy::instance().CompleteCityLoad();
    log.BootTimeLogEnd("LoadCityCmd Step13 cityloadcomplete");
    CityGoesIntoForegroundCmd().Run();
    log.BootTimeLogEnd("LoadCityCmd Step13");
}

}  // namespace Vornhollow

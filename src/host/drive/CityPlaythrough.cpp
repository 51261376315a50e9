/*
 * Plays one city from start to end as a simulated player and then moves on to the next. Play
 * repeats one second of the game at a time: it answers what holds the screen, opens districts,
 * resumes buildings, follows the quest, shops and ticks. Purchases run the game's own commands,
 * while popups and menus are pressed as buttons through controls_. The steps that can fail return
 * a text, which is empty when all went well and otherwise tells where the play got stuck; PlayCity
 * passes on the first one.
 */
#include "host/drive/CityPlaythrough.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyExtensionCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyStreetElementCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpApartmentsCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpCommonBuildingImprovementCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpRentCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/PauseBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/UnlockDistrictCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/BuyResourceStructureCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/LevelUpResourceStructureCmd.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/UnlockDistrictUtils.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace mw {
namespace {

using namespace Vornhollow;

constexpr double kQuarterHour = 15 * 60;
// The shop looks again at least this often: a finished building or a new district brings offers of its own.
constexpr int kLookEvery = 30;
// The player looks at the running quest this often, in seconds.
constexpr int kQuestMoveEvery = 5;
// A purchase at most this many times a second, as a quick thumb manages.
constexpr int kPurchasesAtOnce = 20;
// How long a ride, a popup or the end screen may hold the screen before the player calls it stuck.
constexpr int kScreenFramesLimit = 30 * 120;
constexpr int kScrollsLimit = 6;

// The popups' buttons that take what is offered or close what only tells, in the order a player reaches for them.
constexpr std::array<std::string_view, 6> kPopupButtons{"Collect", "ButtonText", "Ok", "Confirm", "Continue", "Close"};

// Above this mood a city is happy, and its districts raise their statues.
constexpr float kHappy = 0.99f;

// A new statue's card, shown during its camera flight, pays its reward here.
constexpr std::string_view kStatueReward = "Row/Collect";

using Use = std::map<ResourceType, float>;

bool Open(int districtUid) {
    const DistrictData* data = DistrictProxy::instance().GetData(districtUid);
    return data && data->IsOpen();
}

// The screen counts as taken while a modal popup is up, or while the main camera is missing,
// disabled or inactive.
bool ScreenTaken() {
    if (DefaultPopup::modalPopup) return true;
    const auto* camera = ScreenProxy::instance().mainCamera.TryGet();
    return !camera || !camera->enabled() || !camera->gameObject().activeInHierarchy();
}

// What a tap on a street element's marker tells the quests before the purchase.
void ElementMarkerTapped(int uid) {
    QuestProxy::instance().CompleteTask(QuestJobType::SELECT_STREETELEMENTMARKER, QuestElementType::STREETELEMENT, uid);
}

int CityPercent() {
    const CityPlayerData* city = PlayerProxy::instance().GetCityPlayerData();
    return city ? city->GetBuildProgressPercent() : 0;
}

float Cash() { return PlayerProxy::instance().SoftCurrency(); }

// Per minute, what the structures make beyond what every owned building uses or will use once it is built.
Use SupplyMargin() {
    auto& buildings = BuildingProxy::instance();
    auto& resources = ResourceProxy::instance();
    const auto& balancing = BalancingUtils::instance();
    Use margin;
    // A tick is one second, so 60 ticks turn the production into the per-minute unit of the
    // buildings' use. A structure making 2 per tick gives 120; buildings using 50 and 80 then
    // leave a margin of -10.
    for (const ResourceType rt : ResourceTypeUtil::AllResources) margin[rt] = resources.GetProducingPerTick(rt) * 60;
    for (const auto& record : buildings.GetActiveBuildingDataList()) {
        BuildingReferences* building = record ? buildings.GetBuildingRefByUid(record->uid) : nullptr;
        // A building paused by hand is left out, but one that the game paused itself still counts,
        // because ResumeBuildings will start it again and it will then need its share.
        if (!building || (record->paused && !record->autoPaused)) continue;
        const BuildingResources use = balancing.GetUsingResources(*building, record->GetApartmentsLevel());
        for (const ResourceType rt : ResourceTypeUtil::AllResources) margin[rt] -= use.GetValueByType(rt);
    }
    return margin;
}

// The first utility that `use` would take beyond the margin; UNDEFINED when it fits.
ResourceType Short(const Use& margin, const BuildingResources& use) {
    // A utility that is not used at all is passed over, so a negative water margin does not hold
    // back something that needs no water. A use equal to the margin still fits.
    for (const ResourceType rt : ResourceTypeUtil::AllResources)
        if (use.GetValueByType(rt) > 0 && use.GetValueByType(rt) > margin.at(rt)) return rt;
    return ResourceType::UNDEFINED;
}

// The extra use of a step up. The margin already has the present level taken off, so only the
// difference may be held against it.
BuildingResources UseBetween(const BuildingResources& from, const BuildingResources& to) {
    BuildingResources more;
    more.electricity = to.electricity - from.electricity;
    more.water = to.water - from.water;
    more.garbage = to.garbage - from.garbage;
    return more;
}

// 0 when the quest has no record yet. WatchQuest compares this count before and after a quest to
// tell a win from a miss.
int CompletedCount(const std::string& quest) {
    auto& container = QuestProxy::instance().container;
    const QuestCompletedData* done = container ? container->GetQuestCompletedData(quest) : nullptr;
    return done ? done->countCompleted : 0;
}

}  // namespace

// One thing the player could buy now. Shop compares the price with the cash and uses `what` as the
// heading under which the spending is added up.
struct CityPlaythrough::Offer {
    float price = 0;
    std::string what;
    // Holds uids and no pointers or references, as it runs after Offers has returned.
    std::function<void()> buy;
    bool mood = false;  // lowers the worst of crime, sickness and fire while the city is not happy
};

CityPlaythrough::CityPlaythrough(Controls controls, Habits habits, std::ostream& out)
    : controls_(std::move(controls)), habits_(habits), out_(out), quests_(controls_.quests) {}

// Hours since the city began, at one tick a second: 5400 ticks are 1.5 hours.
double CityPlaythrough::Hours() const { return static_cast<double>(controls_.ticks() - startTick_) / 3600; }

std::string CityPlaythrough::PlayCity() {
    const int city = PlayerProxy::instance().GetCityIndex();
    // Hours and Purchased measure from this tick, so it must be set before the play begins. The
    // fields below are cleared because the same object may play several cities in turn.
    startTick_ = controls_.ticks();
    awake_ = 0;
    nextLook_ = 0;
    lookCountdown_ = 0;
    purchases_.clear();
    purchaseCount_ = 0;
    districts_.clear();
    spent_.clear();
    answered_.clear();
    nights_ = 0;
    refused_.clear();
    questRun_.reset();
    questsDone_.clear();
    questsMissed_.clear();
    districts_.emplace_back(DistrictProxy::instance().DistrictLevel(), 0);
    // The count so far is kept, so that errors from before this city are not held against it.
    const int errors = mw::Log::ErrorCount();
    std::string stuck = Play();
    // The report is written even when the play got stuck, as its numbers help to see why.
    Report(city);
    if (stuck.empty()) stuck = FinishCity();
    if (stuck.empty() && mw::Log::ErrorCount() > errors)
        stuck = fmt::format("{} errors were logged while city {} was played", mw::Log::ErrorCount() - errors, city);
    // After the last available city there is nowhere to go, and the empty text tells success.
    if (!stuck.empty() || city + 1 >= PlayerProxy::MAX_CITIES_AVAILABLE) return stuck;
    return MoveOn(city + 1);
}

std::string CityPlaythrough::Play() {
    while (CityPercent() < 100) {
        // Checked on each pass, so a city whose progress stands still ends with a message and not
        // in an endless loop.
        if (Hours() > habits_.giveUpHours)
            return fmt::format("City {} is stuck at {} % after {} hours of ticks",
                               PlayerProxy::instance().GetCityIndex(), CityPercent(), habits_.giveUpHours);
        // The screen is cleared first, before anything is bought or opened. Districts come before
        // the shop, so that a new one's offers can be bought in the same pass.
        AnswerScreens();
        OpenDistricts();
        ResumeBuildings();
        if (std::string stuck = PlayQuest(); !stuck.empty()) return stuck;
        if (Shop()) controls_.frames(2);  // lets the purchases' animations and popups begin
        // Shop's own result only tells whether something was bought, so a sale that was turned
        // down is reported through this field.
        if (!refused_.empty()) return refused_;
        controls_.tick();
        awake_ += 1;
        if (awake_ >= habits_.awakeSeconds) Sleep();
    }
    return {};
}

// Buys while something useful is affordable, the cheapest first.
bool CityPlaythrough::Shop() {
    // Looking through all offers on each tick is avoided unless it can lead to something. If the
    // cheapest offer cost 500, Shop returns here until the cash reaches 500 or the 30th call
    // comes. A nextLook_ of 0 makes the next call look at once.
    if (--lookCountdown_ > 0 && Cash() < nextLook_) return false;
    lookCountdown_ = kLookEvery;
    bool bought = false;
    for (int i = 0; i < kPurchasesAtOnce; ++i) {
        // The list is built anew for each purchase, since the last one may have changed the
        // margin, the prices and what is left to buy.
        auto offers = Offers();
        if (offers.empty()) {
            nextLook_ = 0;
            return bought;
        }
        // An unhappy city gets its mood seen to first: the player saves for that before anything else.
        const auto cheapest = std::ranges::min_element(
            offers, {}, [](const Offer& offer) { return std::pair(!offer.mood, offer.price); });
        // In the pair false sorts before true, so a mood offer for 900 is picked ahead of a rent
        // level for 100. With 400 in cash nothing is bought then, and nextLook_ becomes 900.
        if (cheapest->price > Cash()) {
            nextLook_ = cheapest->price;
            return bought;
        }
        const float before = Cash();
        cheapest->buy();
        // The player only reaches for what it can afford: a sale the game turns down is a fault of one of them.
        if (Cash() >= before) {
            refused_ = fmt::format("the game did not sell a {} for {} with {} in cash", cheapest->what, cheapest->price,
                                   before);
            return bought;
        }
        // What really left the purse is added up, not the price that was asked.
        spent_[cheapest->what] += before - Cash();
        Purchased(cheapest->what);
        bought = true;
    }
    return bought;
}

// Everything worth buying now: what stands in the open districts, what raises the rent, and the supply that a
// building waits for.
std::vector<CityPlaythrough::Offer> CityPlaythrough::Offers() const {
    auto& buildings = BuildingProxy::instance();
    auto& streets = StreetProxy::instance();
    auto& resources = ResourceProxy::instance();
    const auto& balancing = BalancingUtils::instance();
    // Worked out once for the whole list: each offer is checked against the full margin by itself,
    // not against what the other offers would use. That is enough because Shop buys one and then
    // asks again.
    const Use margin = SupplyMargin();
    const bool anyOwned = !buildings.GetActiveBuildingDataList().empty();
    const SatisfactionData& mood = PlayerProxy::instance().satisfactionData;
    const CHFType worstType = mood.GetHighestCHFType();
    // When even the worst value is 0, no improvement is marked as urgent, whatever the overall
    // mood.
    const bool unhappy = mood.OverallSatisfaction() <= kHappy && CHFProxy::instance().GetCHFValue(worstType) > 0;
    std::vector<Offer> offers;
    // The utilities that held something back. The loops over new and owned buildings fill this and
    // the loop over street elements reads it, so that one must stay last.
    std::map<ResourceType, bool> wanted;

    // A district opens only while nothing is under construction: once the next one may open, no new building is
    // started until it has.
    for (const auto& ref : NextDistrictWaits() ? std::vector<BuildingProxy::Building>{} : buildings.buildingsList) {
        BuildingReferences* building = ref.TryGet();
        // Skips what is gone, what lies in a closed district and what is already owned.
        if (!building || !Open(building->districtUid) || buildings.GetActiveBuildingDataByUid(building->uid)) continue;
        // The first building of a city must be a home.
        if (!anyOwned && building->GetBuildingOperation() != BuildingOperation::RESIDENTS) continue;
        // A new building is judged by its use at apartments level 1. If a utility is short, the
        // building is not offered, but the utility is noted so that its supply gets raised.
        if (const ResourceType rt = Short(margin, balancing.GetUsingResources(*building, 1));
            rt != ResourceType::UNDEFINED) {
            wanted[rt] = true;
            continue;
        }
        offers.push_back({balancing.GetPriceForBuilding(*building, Currency::SOFT), "building", [uid = building->uid] {
                              // The command runs without a tap on the map, so the quest step for
                              // tapping the marker is completed here, ahead of the purchase.
                              QuestProxy::instance().CompleteTask(QuestJobType::SELECT_BUILDINGMARKER,
                                                                  QuestElementType::BUILDING, uid);
                              BuyBuildingCmd().Run(uid, Currency::SOFT, false);
                          }});
    }

    for (const auto& record : buildings.GetActiveBuildingDataList()) {
        BuildingReferences* building = record ? buildings.GetBuildingRefByUid(record->uid) : nullptr;
        // A building under construction has no levels or extensions to offer yet.
        if (!building || !record->IsBuilt()) continue;
        const int uid = record->uid;
        if (record->IsCommonBuilding()) {
            const auto price = record->GetImprovementLevelupCosts();
            // Only the kind of common building that belongs to the worst value gets the mood mark;
            // the others compete by price alone.
            const bool worst = CHFTypeUtil::GetCHFTypeByBuildingOperation(record->buildingOperation) == worstType;
            if (!record->MaxImprovementReached() && price && price->type == Currency::SOFT)
                offers.push_back({price->value, "improvement",
                                  [uid] { LevelUpCommonBuildingImprovementCmd().Run(uid); }, unhappy && worst});
        } else {
            if (!record->MaxRentReached())
                offers.push_back({record->GetRentLevelupCosts(), "rent", [uid] { LevelUpRentCmd().Run(uid); }});
            if (!record->MaxApartmentsReached()) {
                const int level = record->GetApartmentsLevel();
                // With 40 water used at this level and 55 at the next, the margin must hold 15
                // more. If it does not, the level is left out and water is noted as wanted.
                const auto more = UseBetween(balancing.GetUsingResources(*building, level),
                                             balancing.GetUsingResources(*building, level + 1));
                if (const ResourceType rt = Short(margin, more); rt != ResourceType::UNDEFINED)
                    wanted[rt] = true;
                else
                    offers.push_back({record->GetApartmentsLevelupCosts(), "apartments",
                                      [uid] { LevelUpApartmentsCmd().Run(uid); }});
            }
        }
        // Extensions are offered for homes and common buildings alike, and without a check against
        // the margin.
        for (const ExtensionData& extension : record->extensionsData) {
            if (extension.active) continue;
            offers.push_back({balancing.CalculateExtensionPrice(uid, extension.shortName), "extension",
                              [uid, extensionUid = extension.uid] { BuyExtensionCmd().Run(uid, extensionUid); }});
        }
    }

    // While nothing is owned the loop above adds nothing either, so the list holds homes alone and
    // the first purchase is one of them.
    if (!anyOwned) return offers;
    for (const StreetElement* element : streets.GetStreetElementReferences()) {
        if (!element || !Open(element->districtUid)) continue;
        const int uid = element->elementUID;
        const std::string& name = element->gameObject().name();
        const ResourceType rt = ResourceTypeUtil::GetResourceTypeByMapElementType(element->type);
        // An element that supplies no utility is bought once and has no levels, so an active one
        // has nothing more to offer.
        if (rt == ResourceType::UNDEFINED) {
            if (streets.IsActiveStreetElement(uid)) continue;
            offers.push_back({balancing.GetCostsToActivate(element->type, 1), "street element", [uid] {
                                  ElementMarkerTapped(uid);
                                  BuyStreetElementCmd().Run(uid);
                              }});
            continue;
        }
        if (!streets.IsActiveStreetElement(uid)) {
            // A supply structure counts for the city's progress whether or not its supply is needed.
            const float mult = BalanceMults::GetResourceStructurePriceMultByFullName(name);
            offers.push_back({ResourceProxy::GetCostsToActivate(Currency::SOFT, mult), "supply", [uid] {
                                  ElementMarkerTapped(uid);
                                  BuyResourceStructureCmd().Run(uid, Currency::SOFT);
                              }});
            continue;
        }
        // A higher supply level is offered only for a utility that held back a building or an
        // apartments level above.
        if (!wanted[rt] || !resources.GetResourceDataByElementUid(uid) || resources.MaxUpgradeLevelReached(uid))
            continue;
        const CurrencyData price =
            resources.CalculateLevelUpCosts(uid, BalanceMults::GetResourceStructurePriceMultByFullName(name));
        // The player pays in soft currency alone, so a level priced in another one is left out.
        if (price.type != Currency::SOFT) continue;
        offers.push_back({price.value, "supply level", [uid] { LevelUpResourceStructureCmd().Run(uid); }});
    }
    return offers;
}

const District* CityPlaythrough::NextDistrictToOpen() {
    auto& districts = DistrictProxy::instance();
    // Looks one level ahead only: at district level 2 the candidates are those of level 3, and the
    // first that may be unlocked is taken.
    for (const District* district : districts.GetDistrictsByLevel(districts.DistrictLevel() + 1))
        if (UnlockDistrictUtils::CanUnlock(district->uid)) return district;
    return nullptr;
}

bool CityPlaythrough::NextDistrictWaits() { return NextDistrictToOpen() != nullptr; }

// The next district opens with a tap on its marker once enough is bought and nothing is under construction.
void CityPlaythrough::OpenDistricts() {
    // Waiting here does not last for ever: while a district may open, Offers starts no new
    // building, so the construction under way runs out.
    if (BuildingProxy::instance().HasBuildingsInProcess()) return;
    if (const District* district = NextDistrictToOpen()) {
        // As with buildings, the tap on the marker is told to the quests before the command runs.
        QuestProxy::instance().CompleteTask(QuestJobType::SELECT_DISTRICTMARKER, QuestElementType::DISTRICT, -1);
        UnlockDistrictCmd().Run(district->uid);
        districts_.emplace_back(district->districtLevel, Hours());
        // A price remembered from before says nothing about the new district's offers, so Shop
        // looks again in this same pass.
        nextLook_ = 0;
        lookCountdown_ = 0;
        controls_.frames(2);
    }
}

// A building the game paused for want of a utility runs again once the supply has caught up.
void CityPlaythrough::ResumeBuildings() {
    auto& buildings = BuildingProxy::instance();
    auto& resources = ResourceProxy::instance();
    // The uids are gathered first, so that no command runs while the list of buildings is being
    // walked.
    std::vector<int> paused;
    for (const auto& record : buildings.GetActiveBuildingDataList())
        if (record && record->paused && record->autoPaused && record->IsBuilt()) paused.push_back(record->uid);
    for (const int uid : paused) {
        // Production and use are read anew for each building, after the commands for the earlier
        // ones have run. Each utility has to fit: a spare 20 water is enough for a use of 20, but
        // not if electricity is short.
        const BuildingResources use = BalancingUtils::instance().GetUsingResourcesForActiveBuilding(uid);
        bool fits = true;
        for (const ResourceType rt : ResourceTypeUtil::AllResources)
            fits = fits && use.GetValueByType(rt) <= resources.GetProducingPerTick(rt) * 60 - resources.GetUsing(rt);
        if (fits) PauseBuildingCmd().Run(uid, false, false);
    }
}

std::string CityPlaythrough::PlayQuest() {
    // The quest is watched on each call, but the player acts on it only on every fifth. The times
    // in the report are thus finer than the moves.
    WatchQuest();
    if (--questCountdown_ > 0) return {};
    questCountdown_ = kQuestMoveEvery;
    // A quest that cannot be won ends the play at once, rather than after all the hours until
    // giveUpHours.
    if (std::string why = QuestPlayer::Unwinnable(); !why.empty())
        return fmt::format("a quest cannot be won in city {}: {}", PlayerProxy::instance().GetCityIndex(), why);
    if (quests_.Move()) controls_.frames(2);
    return {};
}

void CityPlaythrough::WatchQuest() {
    const auto& quests = QuestProxy::instance();
    // During the tutorial the name stays empty, so its steps are not recorded as quests.
    const std::string name = quests.IsInTutorial() ? std::string() : quests.RunningQuestName();
    // The same name means that the run goes on. Any other name, the empty one included, closes the
    // remembered run below.
    if (questRun_ && questRun_->name == name) return;
    if (questRun_) {
        // A quest that is no longer running was won if its count has grown: 2 at the start and 3
        // now is a win, while 2 and 2 is a miss.
        if (CompletedCount(questRun_->name) > questRun_->completedBefore)
            questsDone_.emplace_back(questRun_->name, Hours() - questRun_->startHours);
        else
            questsMissed_.push_back(questRun_->name);
        questRun_.reset();
    }
    if (!name.empty()) questRun_ = QuestRun{name, Hours(), CompletedCount(name)};
}

// Popups, rides and flights play with frames; the player answers each popup and waits for the camera.
void CityPlaythrough::AnswerScreens() {
    // Works in steps of ten frames and returns at once when the screen is free. The limit of 3600
    // frames counts for the whole call, not for each popup.
    for (int frames = 0; ScreenTaken(); frames += 10) {
        if (frames > kScreenFramesLimit) {
            // Nothing is returned from here; the logged error reaches the result through the error
            // count that PlayCity compares at the end.
            mw::Log::Error("the screen stays taken; buttons:{}", Offered());
            return;
        }
        controls_.frames(10);
        if (DefaultPopup::modalPopup) {
            AnswerPopup();
        } else if (controls_.press(kStatueReward)) {
            ++answered_["StatueInfo"];
        }
    }
}

bool CityPlaythrough::AnswerPopup() {
    // The name is read before the press, which may close the popup and leave modalPopup empty.
    const std::string popup = DefaultPopup::modalPopup->gameObject().name();
    for (const std::string_view name : kPopupButtons) {
        // The first button in the list that can be pressed wins, so a popup with both Collect and
        // Close gets its reward collected.
        if (!controls_.press(name)) continue;
        ++answered_[popup];
        return true;
    }
    // No known button could be pressed; AnswerScreens comes back after ten more frames.
    return false;
}

// A night away: the idle cash popup greets the player on the return.
void CityPlaythrough::Sleep() {
    controls_.away(habits_.awaySeconds);
    awake_ = 0;
    ++nights_;
    // The greeting needs some frames to appear. Without them AnswerScreens could find a free
    // screen and return too early.
    controls_.frames(30);
    AnswerScreens();
    // Cash may have come in during the absence, so the old price to wait for no longer counts.
    nextLook_ = 0;
}

void CityPlaythrough::Purchased(const std::string& what) {
    ++purchaseCount_;
    const double seconds = static_cast<double>(controls_.ticks() - startTick_);
    // The times serve the report on the first 900 seconds, so later purchases raise only the
    // count.
    if (seconds <= kQuarterHour) purchases_.push_back(seconds);
    mw::Log::Debug("CityPlaythrough bought {} at {} s, cash left {}", what, seconds, Cash());
}

// The end sequence starts by itself on a tick; its screen offers the reward and then the way out.
std::string CityPlaythrough::FinishCity() {
    // The two buttons have to come in this order, the reward before the way out, and each is
    // waited for by itself.
    if (!PressWhenShown("EndScreen/Content/Collect"))
        return "the end screen never offered its reward; buttons:" + Offered();
    if (!PressWhenShown("EndScreen/Content/Close"))
        return "the end screen never offered the way out; buttons:" + Offered();
    // The closing press does not give the map back at once; the city is finished when its camera
    // shows again.
    for (int frames = 0; ScreenTaken(); frames += 10) {
        if (frames > kScreenFramesLimit) return "the city never came back after the end screen";
        controls_.frames(10);
    }
    return {};
}

// Tries the button every ten frames, up to 360 times, and is false if it never took the press.
bool CityPlaythrough::PressWhenShown(std::string_view button) {
    for (int frames = 0; frames < kScreenFramesLimit; frames += 10) {
        if (controls_.press(button)) return true;
        controls_.frames(10);
    }
    return false;
}

std::string CityPlaythrough::Offered() const {
    std::string list;
    for (const auto& path : controls_.buttons()) list += " " + path;
    return list;
}

// The city selection opens the next city by progress and goes there; its row may lie further down the list.
std::string CityPlaythrough::MoveOn(int nextCity) {
    // The slash ends the name, so that City1/ is not also the beginning of City12/.
    const std::string row = fmt::format("City{}/", nextCity);
    if (!PressWhenShown("ChangeCity")) return "no button leads to the city selection; buttons:" + Offered();
    controls_.frames(30);
    const auto pressRow = [&](const std::string& button) {
        // The press is tried before scrolling, so a row already in view is not moved away. After
        // six tries the row counts as missing.
        for (int scrolls = 0; scrolls < kScrollsLimit; ++scrolls) {
            if (controls_.press(row + button)) return true;
            controls_.scroll();
            controls_.frames(10);
        }
        return false;
    };
    if (!pressRow("Unlock/ByProgress"))
        return fmt::format("the city selection offers no way into city {}; buttons:{}", nextCity, Offered());
    // The unlocking gets some frames to play before the row's Switch button is looked for.
    controls_.frames(60);
    if (!pressRow("Switch")) return fmt::format("city {} cannot be chosen; buttons:{}", nextCity, Offered());
    for (int frames = 0; frames < kScreenFramesLimit; frames += 10) {
        controls_.frames(10);
        const auto& player = PlayerProxy::instance();
        // The new index alone is not enough: the city must also be set up and its camera free, or
        // the next play would begin on a half-loaded map.
        if (player.CityLoadedAndSetup() && player.GetCityIndex() == nextCity && !ScreenTaken()) return {};
        // Popups that greet the player in the new city would hold the screen, so they are answered
        // while waiting.
        AnswerScreens();
    }
    return fmt::format("city {} never finished loading", nextCity);
}

void CityPlaythrough::Report(int city) const {
    for (const auto& [level, hours] : districts_)
        out_ << fmt::format("play-city: city {} district {} at {:.2f} h\n", city, level, hours);
    double longest = 0;
    for (std::size_t i = 1; i < purchases_.size(); ++i) longest = std::max(longest, purchases_[i] - purchases_[i - 1]);
    // The waits at both ends count too. Purchases at 60, 200 and 500 s have gaps of 140 and 300 s,
    // but the 400 s from the last one to the end of the quarter hour is the longest. With no
    // purchase at all the report gives the full 900 s.
    if (!purchases_.empty()) longest = std::max({longest, purchases_.front(), kQuarterHour - purchases_.back()});
    out_ << fmt::format(
        "play-city: city {} {} purchases in the first 15 minutes, the longest wait {:.0f} s; {} purchases in all\n",
        city, purchases_.size(), purchases_.empty() ? kQuarterHour : longest, purchaseCount_);
    auto& buildings = BuildingProxy::instance();
    auto& streets = StreetProxy::instance();
    int elements = 0, built = 0;
    // Elements in districts that are still closed count towards the total as well.
    for (const StreetElement* element : streets.GetStreetElementReferences()) {
        ++elements;
        built += streets.IsActiveStreetElement(element->elementUID) ? 1 : 0;
    }
    std::string spending;
    for (const auto& [what, cash] : spent_) spending += fmt::format(" {} {:.3g}", what, cash);
    out_ << fmt::format("play-city: city {} spent:{}\n", city, spending);
    std::string popups;
    for (const auto& [popup, count] : answered_) popups += fmt::format(" {} {}", popup, count);
    out_ << fmt::format("play-city: city {} {} times away; popups answered:{}\n", city, nights_, popups);
    std::string done;
    for (const auto& [quest, hours] : questsDone_) done += fmt::format(" {} {:.2f} h", quest, hours);
    std::string missed;
    for (const auto& quest : questsMissed_) missed += " " + quest;
    out_ << fmt::format("play-city: city {} {} quests completed:{}; {} not won:{}\n", city, questsDone_.size(), done,
                        questsMissed_.size(), missed.empty() ? " none" : missed);
    out_ << fmt::format("play-city: city {} {} % at {:.2f} h of ticks: {} of {} buildings, {} of {} street elements\n",
                        city, CityPercent(), Hours(), buildings.CountBuildingsActivated(), buildings.MaxBuildings(),
                        built, elements);
    // Flushed so that these lines are out before the end screen is tried.
    out_.flush();
}

}  // namespace mw

/*
 * Keeps a city's crowd in step with the people model. Startup loads the city's path graph, hands
 * over the templates, subscribes and spawns an opening crowd; after that each screen tick first
 * removes people who have stood still too long and then takes one spawner step. The walk, stand
 * and hat events carry a number that Presentation turns into a figure, while the remove event
 * carries the person's record. Walk sets the pace for both a resumed person and a change of speed.
 */
#include "Vornhollow/Scripts/view/people/PeopleMediatorMod.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/people/SpawnCivilianCmd.h"
#include "Vornhollow/Scripts/model/cmd/people/SpawnProfessionalCmd.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/model/vo/PeopleTypeUtil.h"
#include "Vornhollow/Scripts/view/people/PeopleOnPath.h"
#include "Vornhollow/Scripts/view/people/PeoplePresentation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/PathFinder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneValue.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(PeopleMediatorMod);
MW_REGISTER_COMPONENT(AStarMediator);

namespace {

constexpr int kSpawners = 5;
constexpr float kStuckDistance = 1;
// Counts the still ticks a person is allowed: from 5 the countdown falls below zero on the sixth,
// and a minion's 10 on the eleventh.
constexpr int kStillTicks = 5;
constexpr int kMinionStillTicks = 10;

// People show as long as there are no settings yet.
bool PeopleShown() {
    const SettingsData* settings = PlayerProxy::instance().GetSettings();
    return !settings || settings->settingPeople;
}

int OwnedBuildings() { return BuildingProxy::instance().CountBuildings(false); }

}  // namespace

// Expects exactly two parts split at spaces, the index first, so the file name itself can't hold a
// space.
void CityGraphCache::SetFromText(std::string_view text) {
    const auto parts = mw::scenevalue::SplitSpaces(text);
    if (parts.size() != 2) mw::scenevalue::Reject(text, "a city index and a graph file");
    Index = mw::scenevalue::Integer<int>(parts[0]);
    CacheFile = std::string(parts[1]);
}

// Drops the listeners even if the object goes without a stop of the view.
void PeopleMediatorMod::OnDestroy() { Listen(false); }

void PeopleMediatorMod::OnStartUpMediator(bool start) {
    if (auto* shown = content.TryGet()) shown->SetActive(true);
    ShowCiviliansBySetting();
    const int city = PlayerProxy::instance().GetCityIndex();
    // The graph stays loaded across restarts of the view in the same city.
    if (city != loadedCacheIndex) LoadGraph(city);
    auto& people = PeopleProxy::instance();
    people.SetAllPresentationTemplates(peopleTemplates);
    // Must come before the opening crowd: the spawners send each new person walking at once, and
    // OnWalk has to be listening to set its pace.
    Listen(start);
    if (!start) return;
    const int crowd = std::min(people.PeoplePerBuilding * OwnedBuildings(), people.MaxCivilians);
    // Half the allowed crowd appears at once and the ticks add the rest: 21 allowed people give 10
    // here.
    for (int i = 0; i < crowd / 2; ++i) std::make_shared<SpawnCivilianCmd>()->Run(content.TryGet());
}

void PeopleMediatorMod::Listen(bool start) {
    auto& people = PeopleProxy::instance();
    people.Listen(start, PeopleProxy::EVENT_PAUSE_PEOPLE, {this, &PeopleMediatorMod::OnStand});
    people.Listen(start, PeopleProxy::EVENT_STOP_PEOPLE, {this, &PeopleMediatorMod::OnStand});
    people.Listen(start, PeopleProxy::EVENT_RESUME_PEOPLE, {this, &PeopleMediatorMod::OnWalk});
    people.Listen(start, PeopleProxy::EVENT_REMOVE_PEOPLE, {this, &PeopleMediatorMod::OnRemovePeople});
    people.Listen(start, PeopleProxy::EVENT_SPAWN_HAT, {this, &PeopleMediatorMod::OnSpawnHat});
    people.Listen(start, PeopleProxy::EVENT_REMOVE_HAT, {this, &PeopleMediatorMod::OnRemoveHat});
    auto& player = PlayerProxy::instance();
    player.Listen(start, PlayerProxy::EVENT_SETTINGS_UPDATED, {this, &PeopleMediatorMod::UpdateSettings});
    player.Listen(start, PlayerProxy::EVENT_CHANGE_SPEEDUP, {this, &PeopleMediatorMod::OnChangeSpeedUp});
    ScreenProxy::instance().Listen(start, ScreenProxy::EVENT_SCREEN_TICK, {this, &PeopleMediatorMod::OnTick});
}

void PeopleMediatorMod::LoadGraph(int cityIndex) {
    // Set before the read, so a graph that failed isn't tried again until another city has been
    // asked for.
    loadedCacheIndex = cityIndex;
    const auto found = std::ranges::find_if(cityGraphCaches, [&](const auto& c) { return c.Index == cityIndex; });
    const std::string asset = found == cityGraphCaches.end() ? std::string() : found->CacheFile;
    // A missing entry, an empty file name and a failed read all end in the same log line, and
    // startup goes on without a new graph.
    try {
        if (asset.empty()) throw std::runtime_error("no graph for the city");
        mw::Log::Debug("PeopleMediatorMod read file {}", asset);
        mw::PathFinder::instance().LoadFile(asset);
    } catch (const std::exception& e) {
        mw::Log::Error("PeopleMediatorMod cant read ({}/ index {}) {}", asset, cityIndex, e.what());
    }
}

// Only civilians follow the people setting; professionals, minions and bandits keep their
// visibility.
void PeopleMediatorMod::ShowCiviliansBySetting() {
    const bool shown = PeopleShown();
    for (const auto& person : PeopleProxy::instance().peopleData)
        if (auto* figure = person->presTransform.TryGet(); figure && person->peopleType == PeopleType::CIVIL)
            figure->SetActive(shown);
}

void PeopleMediatorMod::UpdateSettings(const EventData&) { ShowCiviliansBySetting(); }

void PeopleMediatorMod::OnTick(const EventData&) { Tick(); }

void PeopleMediatorMod::Tick() {
    RemoveStuckPeople();
    RunSpawner();
}

void PeopleMediatorMod::RemoveStuckPeople() {
    auto& people = PeopleProxy::instance();
    // A copy, because RemovePerson is called during the walk through the list.
    const auto everyone = people.peopleData;
    for (const auto& person : everyone) {
        // Bandits and the selected person are never removed for standing still; their positions
        // and countdown aren't touched either.
        if (person->peopleType == PeopleType::BANDIT || person->_peopleUid == people.currentlySelectedPeopleUid)
            continue;
        person->prevPos = person->curPos;
        person->curPos = person->pos();
        // Compares the places at two ticks in a row. Moving one unit or more refills the
        // countdown, so only an unbroken run of still ticks removes a person.
        if (glm::distance(person->prevPos, person->curPos) >= kStuckDistance) {
            person->noMovingCountdown = PeopleTypeUtil::IsMinion(person->peopleType) ? kMinionStillTicks : kStillTicks;
            continue;
        }
        if (--person->noMovingCountdown < 0) people.RemovePerson(person);
    }
}

// One step per tick spreads the spawning out instead of running every command at once.
void PeopleMediatorMod::RunSpawner() {
    auto* parent = content.TryGet();
    switch (tickCnt) {
        case 0: std::make_shared<SpawnCivilianCmd>()->Run(parent); break;
        case 1: std::make_shared<SpawnProfessionalCmd>()->Run(parent); break;
        // TODO(SpawnMinionCMD): std::make_shared<SpawnMinionCMD>()->Run(parent, PeopleType::MINION_GARDENER)
        case 2: break;
        // TODO(SpawnMinionCMD): std::make_shared<SpawnMinionCMD>()->Run(parent, PeopleType::MINION_BUILDER)
        case 3: break;
        // TODO(SpawnSantaCmd): std::make_shared<SpawnSantaCmd>()->Run(parent)
        default: break;
    }
    // Counts 0 to 4 and wraps, so the civilian and the professional commands each get one tick in
    // five.
    tickCnt = (tickCnt + 1) % kSpawners;
}

// Gives null for an unknown person, a figure that is gone or one already being destroyed, so the
// handlers can simply skip it.
PeoplePresentation* PeopleMediatorMod::Presentation(const EventData& ed) {
    const auto person = PeopleProxy::instance().GetPeopleData(ed.DataInt());
    auto* figure = person ? person->presTransform.TryGet() : nullptr;
    return figure && !figure->destroying() ? figure->GetComponent<PeoplePresentation>() : nullptr;
}

void PeopleMediatorMod::Walk(PeoplePresentation& person) {
    const int speed = PlayerProxy::instance().GetSpeed();
    const bool bandit = person.GetPeopleType() == PeopleType::BANDIT;
    person.Play(speed > 1 || bandit ? PeoplePresentation::ANI_RUN : PeoplePresentation::ANI_WALK, 1);
    auto* path = person.GetComponent<PeopleOnPath>();
    if (!path) return;
    const float kind = bandit ? 2.f : 1.f;
    // The player's speed scales the pace, and bandits go twice as fast: at speed 1 a civilian gets
    // 2 to 3, at speed 2 a bandit 8 to 12. The random factor is drawn anew at each call, so people
    // don't move in step.
    path->SetMaxSpeed(kind * static_cast<float>(speed) * 2 * mw::Random::Shared().Range(1.f, 1.5f));
}

void PeopleMediatorMod::OnWalk(const EventData& ed) {
    auto* person = Presentation(ed);
    if (!person) return;
    // The spawners send a new person walking as soon as it is registered: a civilian while the people setting is off
    // goes hidden from its first step, as those walking when the setting changed.
    if (person->GetPeopleType() == PeopleType::CIVIL && !PeopleShown()) return person->gameObject().SetActive(false);
    Walk(*person);
}

void PeopleMediatorMod::OnStand(const EventData& ed) {
    auto* person = Presentation(ed);
    if (!person) return;
    // The old pace needn't be remembered, as Walk works out a new one when the person resumes.
    if (auto* path = person->GetComponent<PeopleOnPath>()) path->SetMaxSpeed(0);
    person->Play(PeoplePresentation::ANI_TEXT, PlayerProxy::instance().GetSpeed());
}

void PeopleMediatorMod::OnRemovePeople(const EventData& ed) {
    // The record comes with the event, so the figure is found without asking the model for the
    // person.
    const auto& person = ed.DataRecord<PeopleData>();
    if (auto* figure = person ? person->presTransform.TryGet() : nullptr) mw::GameObject::Destroy(*figure);
}

void PeopleMediatorMod::OnSpawnHat(const EventData& ed) {
    if (auto* person = Presentation(ed)) person->ShowHatIfPresent();
}

void PeopleMediatorMod::OnRemoveHat(const EventData& ed) {
    if (auto* person = Presentation(ed)) person->RemoveHat();
}

// The pace is fixed when Walk runs, so a new speed reaches people already on their way only by
// running it again for everyone with a figure.
void PeopleMediatorMod::OnChangeSpeedUp(const EventData&) {
    for (const auto& person : PeopleProxy::instance().peopleData)
        if (auto* figure = person->presTransform.TryGet())
            if (auto* presentation = figure->GetComponent<PeoplePresentation>()) Walk(*presentation);
}

// Only switches its content with the view; the path graph itself is loaded by PeopleMediatorMod.
void AStarMediator::OnStartUpMediator(bool start) {
    if (auto* shown = content.TryGet()) shown->SetActive(start);
}

}  // namespace Vornhollow

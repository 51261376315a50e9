#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/core/Ref.h"

// The walking inhabitants on the main scene: loads each city's walk graph once, hands the person templates to the
// people model, shows or hides civilians by the people setting, sends out the first crowd after a city load, and on
// every game tick takes away whoever stopped moving and runs one spawner in turn.
namespace Vornhollow {

class PeoplePresentation;

/// Which walk graph a city walks on: "0 scenes/City_0.nav" in a scene file.
struct CityGraphCache {
    int Index = 0;
    /// The graph file below the content root.
    std::string CacheFile;

    void SetFromText(std::string_view text);
};

class PeopleMediatorMod : public DefaultMediator {
public:
    std::vector<mw::Ref<mw::GameObject>> peopleTemplates;
    std::vector<CityGraphCache> cityGraphCaches;
    /// The city whose graph is loaded; -1 before the first.
    int loadedCacheIndex = -1;
    /// Which spawner the next tick runs, 0 to 4.
    int tickCnt = 0;

    std::string_view TypeName() const override { return "PeopleMediatorMod"; }

    void OnStartUpMediator(bool start) override;
    void OnTick(const EventData& ed);
    void UpdateSettings(const EventData& ed);
    void OnChangeSpeedUp(const EventData& ed);
    void OnWalk(const EventData& ed);
    void OnStand(const EventData& ed);
    void OnRemovePeople(const EventData& ed);
    void OnSpawnHat(const EventData& ed);
    void OnRemoveHat(const EventData& ed);

    /// One tick's work without the event: the stuck check, then the spawner whose turn it is.
    void Tick();

    BOOST_DESCRIBE_CLASS(PeopleMediatorMod, (DefaultMediator), (peopleTemplates, cityGraphCaches), (), ())

protected:
    void OnDestroy() override;

private:
    void Listen(bool start);
    void LoadGraph(int cityIndex);
    void ShowCiviliansBySetting();
    void RemoveStuckPeople();
    void RunSpawner();
    /// The walk rule: clip and agent speed by the game speed and the person's kind.
    void Walk(PeoplePresentation& person);
    /// The figure of the uid in the event, while registered and alive.
    static PeoplePresentation* Presentation(const EventData& ed);
};

/// Shows the path finder's scene object while a city is started.
class AStarMediator : public DefaultMediator {
public:
    std::string_view TypeName() const override { return "AStarMediator"; }

    void OnStartUpMediator(bool start) override;

    BOOST_DESCRIBE_CLASS(AStarMediator, (DefaultMediator), (), (), ())
};

}  // namespace Vornhollow

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace mw {
class BoxCollider;
class GameObject;
}  // namespace mw

namespace Vornhollow {

class BuildingReferences;
class LocalAvoidance;
class PeopleData;
class PeopleOnPath;
class PeoplePresentation;
class Seeker;

/// What every spawner shares: making a figure from a person template, the steps it walks and stands by, and the
/// ways it asks for. A command is held by the callbacks it hands out, so it lives exactly as long as its person
/// needs it: make one with std::make_shared and call its Run.
class SpawnDefaultCmd : public std::enable_shared_from_this<SpawnDefaultCmd> {
public:
    /// How high a figure stands above a node of the walk graph.
    static constexpr float FIGURE_HEIGHT = 0.33f;

    virtual ~SpawnDefaultCmd() = default;

    mw::Ref<Seeker> seeker;
    mw::Ref<PeopleOnPath> pop;
    mw::Ref<PeoplePresentation> pres;
    /// The tap target.
    mw::Ref<mw::BoxCollider> capsule;
    mw::Ref<LocalAvoidance> rcontroller;
    /// The person, from the figure's making on.
    std::shared_ptr<PeopleData> data;

    /// A building near `source` to walk to (see PeopleSpawnRules).
    static BuildingReferences* GetRandCloseBuildings(BuildingReferences* source,
                                                     const std::vector<BuildingReferences*>& list);

    /// Takes the figure's five parts and readies them: the tap target, the agent, the seeker and the avoidance.
    /// False, with an error line, when the figure lacks one.
    bool SetProps(mw::GameObject& person);
    /// Sends the person walking (through the model, so that the view sets speed and clip).
    void PlayWalkAnimation();
    /// Holds the person still, typing.
    void PlayIdleTextAnimation();

protected:
    /// The scene buildings of the city, without the missing.
    static std::vector<BuildingReferences*> SceneBuildings();
    /// The building's door in the world (its authored entrance is a point of its own).
    static mw::Vec3 Entrance(const BuildingReferences& building);
    /// Where a figure stands at the node nearest `at`: none when no node is near.
    static std::optional<mw::Vec3> NodeNear(mw::Vec3 at);

    /// Copies the template under `content` with a new PeopleData of its name, shows it at `at` (at PEOPLE_SCALE
    /// when `scaled`), readies it (SetProps) and hands it the data. None, destroying what was made, on a failure.
    mw::GameObject* MakeFigure(const mw::Ref<mw::GameObject>& original, mw::GameObject* content, mw::Vec3 at,
                               bool scaled);
    /// Asks the way from `from` to `to`. When found, the agent is sent along it with `arrival` as its arrival step;
    /// `done` hears whether it was found. Nothing is heard once the figure is gone.
    void WalkTo(mw::Vec3 from, mw::Vec3 to, std::function<void()> arrival, std::function<void(bool)> done);
    /// Registers the person with the model (once).
    void Register();
    bool registered() const { return registered_; }
    /// Takes the person away: through the model when registered, else by destroying the figure.
    void Remove();
    /// Turns the figure over `seconds` to face `point`, horizontally.
    void Face(mw::Vec3 point, float seconds);
    /// Runs `action` after `seconds` of game time, while this command's figure lives.
    void Later(float seconds, std::function<void()> action);
    /// The arrival of a civilian or Santa: stands typing, faces the building over half a second and is taken away a
    /// second later.
    void StandAndLeave(mw::Vec3 buildingPos);
    /// The figure, while it lives.
    mw::GameObject* figure() const;
    mw::Vec3 FigurePos() const;

private:
    bool registered_ = false;
};

}  // namespace Vornhollow

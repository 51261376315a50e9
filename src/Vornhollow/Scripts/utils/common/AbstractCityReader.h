#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "engine/core/Math.h"

namespace mw {
class GameObject;
}  // namespace mw

namespace Vornhollow {

/// What the code must know of one city scene beyond its content: its name, the root objects kept when it joins the
/// main scene, the roots that hold map elements, and where the camera starts and may move.
class AbstractCityReader {
public:
    virtual ~AbstractCityReader() = default;

    /// Filled by the editor scan; none before.
    std::optional<std::vector<mw::GameObject*>> allMapElementObjects;

    virtual std::string GetSceneName() const;
    /// The element containers followed by the city's view roots.
    virtual std::vector<std::string> GetAllCitySceneObjectNames() const;
    /// Ending with the garbage, water and electricity containers.
    virtual std::vector<std::string> GetElementContainerNames() const;
    virtual std::vector<std::string> GetResourceContainerNames() const;
    virtual ResourceType GetResourceByContainerName(std::string_view containerName) const;
    virtual mw::Vec3 CamStartPos() const;
    virtual mw::Vec3 CamStartRot() const;
    /// {b0, b1, b2, b3}: the camera moves between (b3, b2) and (b1, b0) on the ground plane.
    virtual std::array<int, 4> CamBoundary() const;

    /// The scan of the active scene's element containers, one step per container and a last one for the roads'
    /// children; run the steps in order. Editor only.
    std::vector<std::function<void()>> ReadAllMapElementObjects();

protected:
    /// The names of the three supply containers, tested as the city's scene needs: whole or as a prefix.
    static ResourceType ResourceOfContainer(std::string_view name, std::string_view garbage, std::string_view water,
                                            std::string_view electricity, bool prefix);
};

}  // namespace Vornhollow

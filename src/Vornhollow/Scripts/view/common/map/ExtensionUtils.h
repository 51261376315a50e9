#pragma once

#include <vector>

namespace mw {
class GameObject;
}  // namespace mw

namespace Vornhollow {

/// Whether an object is an extension of one of a list of buildings.
class ExtensionUtils {
public:
    /// Some object of the list carries BuildingReferences that lists `obj` among its extensions.
    static bool IsExtension(const std::vector<mw::GameObject*>& objects, const mw::GameObject* obj);
};

}  // namespace Vornhollow

/*
 * Turns a scene file's node into a reusable template and builds objects from it through
 * SceneBuilder. Copies of a Prefab share the node.
 */
#include "engine/scene/Prefab.h"

#include <limits>
#include <string>

#include "engine/scene/files/SceneBuilder.h"
#include "engine/scene/files/SceneFileError.h"
#include "engine/scene/files/SceneLibrary.h"
#include "engine/scene/files/SceneNode.h"

namespace mw {

Prefab::Prefab(std::string name, std::shared_ptr<const SceneNode> node)
    : name_(std::move(name)), node_(std::move(node)) {}

Prefab Prefab::Load(std::string_view path) {
    const std::string file = "screens/prefabs/" + std::string(path) + ".xml";
    auto objects = SceneLibrary::Objects(file);
    // Must precede front(), which is undefined on an empty list.
    if (objects->empty()) throw SceneFileError(file, 1, "", "the file holds no object");
    // Shares the file's cached nodes: loading the same path again costs a look-up.
    return Prefab(std::string(path), std::shared_ptr<const SceneNode>(objects, &objects->front()));
}

GameObject& Prefab::Instantiate(GameObject* parent) const {
    // A default-constructed Prefab has no node.
    if (!node_) throw std::logic_error("an empty Prefab cannot be instantiated");
    SceneBuilder builder(std::span<const SceneNode>(node_.get(), 1), node_, parent);
    // The largest possible step count lets the builder finish in this one call, so the object can
    // be returned.
    builder.Step(std::numeric_limits<std::size_t>::max());
    return *builder.tops().front();
}

}  // namespace mw

#pragma once

#include <memory>
#include <string>
#include <vector>

// One object as a scene file describes it once templates, styles, parameters, constants and includes are applied:
// its name, its components and the attributes left for the object and its components, each with where it was
// written. Building turns it into a GameObject.
namespace mw {

class SceneScope;

struct SceneNodeAttribute {
    std::string name;   // "position", "onClick", "BoxCollider.size"
    std::string value;  // with every $name replaced
    std::string file;
    int line = 0;
    /// Where a template that the value names is looked for (for Prefab fields).
    std::shared_ptr<const SceneScope> scope;
};

struct SceneNode {
    std::string name;
    bool named = false;  // the name was written, not taken from the tag
    std::string file;
    int line = 0;
    std::vector<std::string> components;  // the tag's component first, then those of `with`
    std::vector<SceneNodeAttribute> attributes;
    std::vector<SceneNode> children;

    /// This node and every one below it.
    std::size_t Count() const {
        std::size_t count = 1;
        for (const auto& child : children) count += child.Count();
        return count;
    }
};

}  // namespace mw

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/files/SceneNode.h"

// Turns the elements of a scene file into SceneNodes: it makes templates with their parameters and slots, applies
// styles before an element's own attributes, replaces $name by a parameter or a constant, and puts in the objects of
// included files. Every name it does not know is a SceneFileError with the file, line and object path.
namespace mw {

class SceneScope;

class SceneExpander {
public:
    /// The objects of a file, in written order.
    static std::vector<SceneNode> File(const std::shared_ptr<const SceneScope>& scope);
    /// The template `name` as seen from `scope`, made with the defaults of its parameters.
    static std::shared_ptr<const SceneNode> Template(const SceneScope& scope, std::string_view name);
};

}  // namespace mw

/*
 * Finds a scene's file by name and hands it to a paced build, or builds a file whole in one call.
 */
#include "engine/scene/SceneFiles.h"

#include <limits>
#include <string>

#include "engine/core/Resources.h"
#include "engine/scene/files/SceneBuilder.h"
#include "engine/scene/files/SceneFileBuild.h"
#include "engine/scene/files/SceneLibrary.h"

namespace mw {

std::unique_ptr<SceneBuild> SceneFiles::Open(std::string_view name) {
    for (const std::string_view folder : {"screens/", "scenes/"}) {
        // "Menu" is looked for as screens/Menu.xml, then scenes/Menu.xml; a null result lets
        // SceneManager ask its next source.
        std::string path = std::string(folder) + std::string(name) + ".xml";
        if (Resources::Exists(path)) return std::make_unique<SceneFileBuild>(std::move(path), pace_);
    }
    return nullptr;
}

std::vector<GameObject*> SceneFiles::Build(std::string_view path, GameObject* parent) {
    auto nodes = SceneLibrary::Objects(path);
    SceneBuilder builder(*nodes, nodes, parent);
    // The largest possible count makes one step cover the whole file.
    builder.Step(std::numeric_limits<std::size_t>::max());
    return builder.tops();
}

void SceneFiles::ClearCache() { SceneLibrary::Clear(); }

}  // namespace mw

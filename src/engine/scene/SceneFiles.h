#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

// Scenes made from the scene files of the content folder (docs/scene-files.md): the scene called Name is
// screens/Name.xml or else scenes/Name.xml, built a number of objects per frame so that a city loads with progress.
namespace mw {

class GameObject;

class SceneFiles final : public SceneSource {
public:
    explicit SceneFiles(std::size_t objectsPerStep = 400) : objectsPerStep_(std::max<std::size_t>(1, objectsPerStep)) {}

    std::unique_ptr<SceneBuild> Open(std::string_view name) override;

    /// Builds every object of the file at `path` at once, under `parent` (nullptr: as roots of the active scene),
    /// and returns them. Throws a SceneFileError, leaving nothing, when the file is wrong.
    static std::vector<GameObject*> Build(std::string_view path, GameObject* parent = nullptr);
    /// Forgets every file read, so that changed files are read again.
    static void ClearCache();

private:
    std::size_t objectsPerStep_;
};

}  // namespace mw

#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

// Scenes made from the scene files of the content folder (docs/scene-files.md): the scene called Name is
// screens/Name.xml or else scenes/Name.xml, built a part per frame so that a city loads with progress.
namespace mw {

class GameObject;

/// How much of a scene a frame builds: a number of objects, or, given a time, as many such numbers as fit in it. A
/// count repeats from run to run; a time lets a fast machine load in fewer frames.
struct ScenePace {
    std::size_t objectsPerStep = 400;
    double secondsPerStep = 0;
};

class SceneFiles final : public SceneSource {
public:
    explicit SceneFiles(ScenePace pace = {}) : pace_(pace) {
        pace_.objectsPerStep = std::max<std::size_t>(1, pace_.objectsPerStep);
    }

    std::unique_ptr<SceneBuild> Open(std::string_view name) override;

    /// Builds every object of the file at `path` at once, under `parent` (nullptr: as roots of the active scene),
    /// and returns them. Throws a SceneFileError, leaving nothing, when the file is wrong.
    static std::vector<GameObject*> Build(std::string_view path, GameObject* parent = nullptr);
    /// Forgets every file read, so that changed files are read again.
    static void ClearCache();

private:
    ScenePace pace_;
};

}  // namespace mw

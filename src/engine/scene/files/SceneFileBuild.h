#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"

// Loads one scene file into a scene over several frames: the first step reads and expands the file, and every step
// builds at the pace given.
namespace mw {

class SceneBuilder;
struct SceneNode;

class SceneFileBuild final : public SceneBuild {
public:
    SceneFileBuild(std::string path, ScenePace pace);
    ~SceneFileBuild() override;
    float Step(Scene& scene) override;

private:
    std::string path_;
    ScenePace pace_;
    std::unique_ptr<SceneBuilder> builder_;
};

}  // namespace mw

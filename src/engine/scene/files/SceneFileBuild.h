#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

// Loads one scene file into a scene over several frames: the first step reads and expands the file, and every step
// builds a given number of objects.
namespace mw {

class SceneBuilder;
struct SceneNode;

class SceneFileBuild final : public SceneBuild {
public:
    SceneFileBuild(std::string path, std::size_t objectsPerStep);
    ~SceneFileBuild() override;
    float Step(Scene& scene) override;

private:
    std::string path_;
    std::size_t objectsPerStep_;
    std::unique_ptr<SceneBuilder> builder_;
};

}  // namespace mw

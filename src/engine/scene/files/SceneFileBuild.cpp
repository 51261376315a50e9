#include "engine/scene/files/SceneFileBuild.h"

#include "engine/scene/files/SceneBuilder.h"
#include "engine/scene/files/SceneLibrary.h"

namespace mw {

SceneFileBuild::SceneFileBuild(std::string path, std::size_t objectsPerStep)
    : path_(std::move(path)), objectsPerStep_(objectsPerStep) {}

SceneFileBuild::~SceneFileBuild() = default;

float SceneFileBuild::Step(Scene& scene) {
    if (!builder_) {
        auto nodes = SceneLibrary::Objects(path_);
        builder_ = std::make_unique<SceneBuilder>(std::span<const SceneNode>(*nodes), nodes, scene);
    }
    return builder_->Step(objectsPerStep_);
}

}  // namespace mw

/*
 * Opens the builder on the first step, then feeds it batches until the work is done or the step's
 * time is up.
 */
#include "engine/scene/files/SceneFileBuild.h"

#include <chrono>

#include "engine/scene/files/SceneBuilder.h"
#include "engine/scene/files/SceneLibrary.h"

namespace mw {

SceneFileBuild::SceneFileBuild(std::string path, ScenePace pace) : path_(std::move(path)), pace_(pace) {}

// Defined here because the header only declares SceneBuilder, and unique_ptr needs the whole type
// to delete it.
SceneFileBuild::~SceneFileBuild() = default;

float SceneFileBuild::Step(Scene& scene) {
    if (!builder_) {
        auto nodes = SceneLibrary::Objects(path_);
        // The shared pointer keeps the nodes alive even if SceneLibrary::Clear runs between steps.
        builder_ = std::make_unique<SceneBuilder>(std::span<const SceneNode>(*nodes), nodes, scene);
    }
    if (pace_.secondsPerStep <= 0) return builder_->Step(pace_.objectsPerStep);
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(pace_.secondsPerStep);
    // The clock is read after a batch, so every step makes some progress.
    for (;;) {
        const float progress = builder_->Step(pace_.objectsPerStep);
        if (progress >= 1 || Clock::now() >= end) return progress;
    }
}

}  // namespace mw

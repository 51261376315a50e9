#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace mw {

/// Every scene test starts from an empty engine and steps frames of 1/30 s.
class SceneTest : public testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::Frame(1.0 / 30, 0, 0, 0);
    }
};

}  // namespace mw

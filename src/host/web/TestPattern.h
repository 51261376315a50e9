#pragma once

#include "engine/core/Math.h"

// A clear colour and one triangle, drawn as the engine's first pass: proof that the page's drawing context works
// while the game has no scene to show. The triangle follows the engine's latest press, so a press can be seen to
// arrive. Whatever the game draws later covers it.
namespace mw {

class TestPattern {
public:
    TestPattern();
    ~TestPattern();
    TestPattern(const TestPattern&) = delete;
    TestPattern& operator=(const TestPattern&) = delete;

    void Draw(int width, int height);

private:
    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    int centreLocation_ = -1;
    int scaleLocation_ = -1;
    Vec2 target_{-1, -1};  // pixels, y down; negative until the first press
};

}  // namespace mw

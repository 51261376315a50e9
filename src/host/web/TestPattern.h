#pragma once

#include "engine/core/Math.h"

// A clear colour and one triangle: proof that the page's drawing context works, shown until the engine draws
// the game. The triangle moves to the last press, so a press can be seen to arrive.
namespace mw {

class TestPattern {
public:
    TestPattern();
    ~TestPattern();
    TestPattern(const TestPattern&) = delete;
    TestPattern& operator=(const TestPattern&) = delete;

    /// `target` is in drawing-buffer pixels, origin at the bottom left.
    void MoveTo(Vec2 target) { target_ = target; }
    void Draw(Vec2 pixelSize);

private:
    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    int centreLocation_ = -1;
    int scaleLocation_ = -1;
    Vec2 target_{-1, -1};
};

}  // namespace mw

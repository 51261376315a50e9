#pragma once

#include "engine/core/Math.h"

// A clear colour and one triangle, drawn in place of the game when the page asks for a self-check: proof that
// the drawing context, the frames and the input work, whatever the game's content. The triangle follows the
// engine's latest press, so a press can be seen to arrive where it was made.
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

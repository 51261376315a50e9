#pragma once

#include <gtest/gtest.h>

#include "engine/core/Color.h"

namespace mw {
struct Image;
}

namespace mw::test {

/// A GLES 3 context with no window, made once per test process through EGL (Mesa's surfaceless platform, else the
/// default display). False when no display can be had at all.
bool MakeHeadlessGl();

/// Skips the test when there is no way to draw here.
class GlTest : public testing::Test {
protected:
    void SetUp() override {
        if (!MakeHeadlessGl()) GTEST_SKIP() << "no EGL display for a GLES 3 context";
    }
};

/// Whether two colours match within `tolerance` in each of red, green and blue (alpha is ignored).
testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance = 3.0f / 255);

/// Mean brightness of a pixel, for comparing light against shade.
float Brightness(const Color& color);

}  // namespace mw::test

#include <gtest/gtest.h>

#include "host/desktop/WindowFit.h"

namespace mw {
namespace {

TEST(WindowFit, IsPortraitAtNineTenthsOfTheHeightAndFitsNarrowScreens) {
    struct Case {
        int usableWidth, usableHeight;
        WindowSize expected;
    };
    const Case cases[] = {
        {1920, 1040, {527, 936}},  // a landscape desktop: the height decides
        {2560, 1400, {709, 1260}},
        {600, 1600, {540, 960}},  // a narrow screen: the width decides
        {200, 300, {270, 480}},   // too small to be useful: the smallest window that still reads
    };
    for (const auto& c : cases) {
        const WindowSize size = WindowFit::Portrait(c.usableWidth, c.usableHeight);
        EXPECT_EQ(size, c.expected) << c.usableWidth << "x" << c.usableHeight << " gave " << size.width << "x"
                                    << size.height;
    }
}

}  // namespace
}  // namespace mw

#pragma once

#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/FontFamily.h"

namespace mw::test {

/// The interface's own fonts, as the build copied them into the content, loaded once for all tests.
inline const FontFamily& Nunito() {
    static const FontFamily family{Font::Load(std::string(MARROWICK_TEST_CONTENT) + "/fonts/Nunito-ExtraBold.ttf"),
                                   Font::Load(std::string(MARROWICK_TEST_CONTENT) + "/fonts/Nunito-Black.ttf")};
    return family;
}

}  // namespace mw::test

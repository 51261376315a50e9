#pragma once

#include <string>
#include <string_view>

#include "engine/ui/FontFamily.h"

namespace mw {

/// The font families that labels name, loaded from the content's fonts/ on first use: "ExtraBold", "Black" and
/// "Bold", each with Black for <b>. Throws for a name it does not know or a font file that is missing.
class FontLibrary {
public:
    static const FontFamily& Get(std::string_view name);
    /// The family a label without one uses.
    static constexpr std::string_view kDefault = "Black";
};

}  // namespace mw

#pragma once

#include <memory>

#include "engine/ui/Font.h"

namespace mw {

/// The faces that one style of text draws with: its own, and the heavier one that <b> switches to.
struct FontFamily {
    std::shared_ptr<Font> regular;
    std::shared_ptr<Font> bold;

    const Font& Face(bool heavy) const { return heavy && bold ? *bold : *regular; }
};

}  // namespace mw

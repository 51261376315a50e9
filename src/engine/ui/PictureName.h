#pragma once

#include <string>
#include <string_view>

namespace mw {

/// The name of a picture of the content, as a scene file gives it ("icons/coin" for icons/coin.png); a name with no
/// such file is refused when the file is read, not when the picture is first drawn.
struct PictureName {
    std::string name;

    void SetFromText(std::string_view text);
    bool empty() const { return name.empty(); }
};

}  // namespace mw

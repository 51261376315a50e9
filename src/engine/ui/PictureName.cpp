/*
 * Lets a name through only if its .png exists; an empty name passes unchecked, and a refusal keeps
 * the old one.
 */
#include "engine/ui/PictureName.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Resources.h"

namespace mw {

void PictureName::SetFromText(std::string_view text) {
    if (!text.empty() && !Resources::Exists(fmt::format("{}.png", text))) {
        throw std::invalid_argument(fmt::format("no picture {}.png in the content", text));
    }
    name = std::string(text);
}

}  // namespace mw

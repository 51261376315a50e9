/*
 * Turns a family name into a pair of faces, keeping what it loaded in two static maps: faces by
 * weight and families by name. Families share faces, so the Black file is read once however many
 * families use it for bold. Nothing is erased and map nodes do not move, so a reference from Get
 * stays valid while the statics live.
 */
#include "engine/ui/FontLibrary.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Resources.h"

namespace mw {
namespace {

std::shared_ptr<Font> Face(std::string_view weight) {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> faces;
    if (const auto found = faces.find(weight); found != faces.end()) return found->second;
    const std::string path = fmt::format("fonts/Nunito-{}.ttf", weight);
    auto bytes = Resources::ReadBytes(path);
    // A failed read throws before anything is stored, so the next call tries the file again.
    if (!bytes) throw std::runtime_error(fmt::format("FontLibrary: {} is missing from the content", path));
    auto font = std::make_shared<Font>(std::vector<unsigned char>(bytes->begin(), bytes->end()), path);
    return faces.emplace(std::string(weight), std::move(font)).first->second;
}

}  // namespace

const FontFamily& FontLibrary::Get(std::string_view name) {
    static constexpr std::array<std::string_view, 3> kWeights{"Black", "ExtraBold", "Bold"};
    static std::map<std::string, FontFamily, std::less<>> families;
    if (const auto found = families.find(name); found != families.end()) return found->second;
    if (std::ranges::find(kWeights, name) == kWeights.end()) {
        throw std::invalid_argument(fmt::format("FontLibrary: no font family {}", name));
    }
    // For "Black" both members are the same face, so <b> changes nothing there.
    return families.emplace(std::string(name), FontFamily{Face(name), Face("Black")}).first->second;
}

}  // namespace mw

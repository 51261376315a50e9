#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace mw::sounds {

/// The interface's short sounds, each a few notes on the synthesiser's voices.
class Effects {
public:
    static std::vector<std::string_view> Names();
    /// Writes every effect as <folder>/<name>.ogg.
    static void Render(const std::filesystem::path& folder);
};

}  // namespace mw::sounds

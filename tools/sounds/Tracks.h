#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace mw::sounds {

/// The background music: short loops, each written as chords, rhythms and drum patterns, with a melody drawn from a
/// fixed seed over the chords. Every loop is rendered twice in a row and the second pass kept, so the reverb and the
/// notes that ring over the end carry into its start and the loop joins without a seam.
class Tracks {
public:
    static std::vector<std::string_view> Names();
    /// Writes every track as <folder>/<name>.ogg.
    static void Render(const std::filesystem::path& folder);
};

}  // namespace mw::sounds

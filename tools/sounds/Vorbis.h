#pragma once

#include <filesystem>

#include "Signal.h"

namespace mw::sounds {

/// Writes a stereo recording as an Ogg Vorbis file at the synthesiser's rate. `quality` runs from -0.1 (smallest) to
/// 1 (best). The file decodes to exactly as many frames as it was given: the last page's position cuts off the
/// padding of the final block, so a loop keeps its length and joins where it did.
void WriteVorbis(const std::filesystem::path& file, const Samples& left, const Samples& right, float quality);

}  // namespace mw::sounds

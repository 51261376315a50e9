#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mw::models {

struct Model;

/// Writes a model as binary glTF 2.0: one mesh a part, positions and linear vertex colours (flat normals are
/// glTF's default). Game
/// space is left-handed and glTF's is not, so z is mirrored on the way out (the engine's loader mirrors it back).
/// The bytes depend on the model alone, so unchanged models are written unchanged.
class GlbWriter {
public:
    static std::vector<std::uint8_t> Write(const Model& model);
    /// Writes the file only when its bytes differ, so that what reads it is not rebuilt for nothing.
    static void Save(const Model& model, const std::string& path);
};

}  // namespace mw::models

#pragma once

#include <string>
#include <vector>

#include "Model.h"

namespace mw::models {

class Catalogue;

/// The people of the town and the hats they may wear. A figure is rigid parts on joints, each part one mesh that
/// the engine draws instanced across every figure of its kind and moves by the figure's clips.
class FigureMaker {
public:
    /// The template names, below people/: civilians first, then the professionals and minions.
    static std::vector<std::string> Figures();
    /// The hat names, below hats/.
    static std::vector<std::string> Hats();
    /// The clips every figure has, by name.
    static std::vector<std::string> ClipNames();

    static Model Figure(const std::string& name);
    static Model Hat(const std::string& name);

    static void AddTo(Catalogue& catalogue);
};

}  // namespace mw::models

#pragma once

namespace mw::models {

class Catalogue;

/// The props of the tornado and rooftop quests: the tornado's funnel and the patch of a damaged roof.
class QuestPropMaker {
public:
    static void AddTo(Catalogue& catalogue);
};

}  // namespace mw::models

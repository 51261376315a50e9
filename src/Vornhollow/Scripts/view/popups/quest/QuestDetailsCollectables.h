#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/popups/quest/QuestDetailsCollectable.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class Label;
}  // namespace mw

namespace Vornhollow {

/// The items the running quest has the player find: a slot for each, filled as they are collected, as far as the
/// screen gives slots.
class QuestDetailsCollectables : public mw::Component {
public:
    mw::Ref<mw::Label> title;
    std::vector<mw::Ref<QuestDetailsCollectable>> collectables;

    std::string_view TypeName() const override { return "QuestDetailsCollectables"; }

    void SetTitle();
    /// Gives the number of items the quest collects in all.
    int UpdateCollectables();

    BOOST_DESCRIBE_CLASS(QuestDetailsCollectables, (mw::Component), (title, collectables), (), ())
};

}  // namespace Vornhollow

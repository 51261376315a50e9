#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/popups/quest/QuestDetailsCollectables.h"
#include "Vornhollow/Scripts/view/popups/quest/QuestDetailsRewards.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Vornhollow {

/// The band of a quest popup that holds its rewards and, once something was found, the items collected; it is
/// taller while it holds both.
class QuestDetailsOrangeRow : public mw::Component {
public:
    static constexpr float HEIGHT_WITH_COLLECTABLES = 340;
    static constexpr float HEIGHT_WITHOUT_COLLECTABLES = 200;

    mw::Ref<QuestDetailsRewards> rewards;
    /// What is still to collect; the row of a completed quest has none.
    mw::OptionalRef<QuestDetailsCollectables> collectables;

    std::string_view TypeName() const override { return "QuestDetailsOrangeRow"; }

    void Setup();
    void UpdateValues();
    /// The row's height, width unchanged.
    void SetHeight(float height);

    BOOST_DESCRIBE_CLASS(QuestDetailsOrangeRow, (mw::Component), (rewards, collectables), (), ())

private:
    bool showsCollectables_ = false;
};

}  // namespace Vornhollow

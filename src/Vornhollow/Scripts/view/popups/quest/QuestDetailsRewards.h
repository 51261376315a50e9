#pragma once

#include <optional>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/QuestReward.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
}  // namespace mw

namespace Vornhollow {

/// The gems, cash and karma a quest pays, each shown only when there is some.
class QuestDetailsRewards : public mw::Component {
public:
    mw::Ref<mw::Label> title;
    mw::Ref<mw::GameObject> gems;
    mw::Ref<mw::Label> gemsText;
    mw::Ref<mw::GameObject> cash;
    mw::Ref<mw::Label> cashText;
    mw::Ref<mw::GameObject> karma;
    mw::Ref<mw::Label> karmaText;

    std::string_view TypeName() const override { return "QuestDetailsRewards"; }

    void SetTitle();
    /// Without a reward, the running quest's.
    void UpdateRewards(const std::optional<QuestReward>& reward = std::nullopt);

    BOOST_DESCRIBE_CLASS(QuestDetailsRewards, (mw::Component),
                         (title, gems, gemsText, cash, cashText, karma, karmaText), (), ())
};

}  // namespace Vornhollow

#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class UiImage;
}  // namespace mw

namespace Vornhollow {

/// One slot of the items a quest collects: an empty background until the item is found, then its picture.
class QuestDetailsCollectable : public mw::Component {
public:
    mw::Ref<mw::GameObject> bg;
    mw::Ref<mw::UiImage> icon;

    std::string_view TypeName() const override { return "QuestDetailsCollectable"; }

    BOOST_DESCRIBE_CLASS(QuestDetailsCollectable, (mw::Component), (bg, icon), (), ())
};

}  // namespace Vornhollow

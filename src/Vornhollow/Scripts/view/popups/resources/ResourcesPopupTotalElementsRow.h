#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class Label;
class RectTransform;
class UiImage;
}  // namespace mw

// How many of a utility's supply structures are built of those in the open districts, as a number and a bar.
namespace Vornhollow {

class ResourcesPopupTotalElementsRow : public mw::Component {
public:
    static constexpr float kBarWidth = 500;

    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> value;
    mw::Ref<mw::RectTransform> bar;
    mw::Ref<mw::UiImage> icon;

    std::string_view TypeName() const override { return "ResourcesPopupTotalElementsRow"; }

    void SetTitle(const std::string& t);
    void SetValues(ResourceType resourceType, int total, int max, bool animate);

    BOOST_DESCRIBE_CLASS(ResourcesPopupTotalElementsRow, (mw::Component), (title, value, bar, icon), (), ())

private:
    int prevTotalValue = 0;
};

}  // namespace Vornhollow

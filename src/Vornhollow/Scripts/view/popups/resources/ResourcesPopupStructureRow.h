#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class Label;
}

// One built supply structure in its utility's popup: its name, what the next level adds and the level-up button.
namespace Vornhollow {

class BalancingUtils;
class CommonBuyButtonWithLevel;
class ResourceProxy;
class ResourcesBackground;

class ResourcesPopupStructureRow : public mw::Component {
public:
    /// Tinted for the utility where the row has a backdrop of its own.
    mw::OptionalRef<ResourcesBackground> background;
    mw::Ref<mw::Label> structureTitle;
    mw::Ref<mw::Label> addValueText;
    mw::Ref<CommonBuyButtonWithLevel> buyButton;

    ResourcesPopupStructureRow();

    std::string_view TypeName() const override { return "ResourcesPopupStructureRow"; }

    void Setup(ResourceType rt, int elementUID, const std::string& shortName);
    void UpdateValues(bool animate);
    void OnUpgradeButton();

    int Uid() const { return elementUid; }
    int price() const { return scPriceUpgrade; }

    BOOST_DESCRIBE_CLASS(ResourcesPopupStructureRow, (mw::Component),
                         (background, structureTitle, addValueText, buyButton, OnUpgradeButton), (), ())

private:
    BalancingUtils& bu;
    ResourceProxy& resProxy;
    int scPriceUpgrade = 0;
    ResourceType rt = ResourceType::UNDEFINED;
    int elementUid = -1;
    std::string shortName;
};

}  // namespace Vornhollow

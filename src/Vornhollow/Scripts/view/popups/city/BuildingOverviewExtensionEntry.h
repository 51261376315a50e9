#pragma once

#include <memory>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/ExtensionData.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// One extension that can still be bought for a building: its name, what it does and its price.
namespace Vornhollow {

class BuildingData;

class BuildingOverviewExtensionEntry : public mw::Component {
public:
    mw::OptionalRef<mw::UiImage> icon;
    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> priceText;
    mw::Ref<mw::Label> valueText;
    std::shared_ptr<BuildingData> data;
    ExtensionData extensionData;
    float scPrice = 0;
    /// Set up for the building shown and not bought since; a row of the pool that is not in use stays hidden.
    bool inUse = false;

    std::string_view TypeName() const override { return "BuildingOverviewExtensionEntry"; }

    int ExtensionUid() const { return extensionData.uid; }
    void Setup(std::shared_ptr<BuildingData> bd, const ExtensionData& ed);
    void OnBuyExtensionButton();
    /// The effect line: what the extension saves of a utility, or the costs or rent it changes.
    static std::string EffectText(int buildingUid, const ExtensionData& ed);

    BOOST_DESCRIBE_CLASS(BuildingOverviewExtensionEntry, (mw::Component),
                         (icon, title, priceText, valueText, OnBuyExtensionButton), (), ())
};

}  // namespace Vornhollow

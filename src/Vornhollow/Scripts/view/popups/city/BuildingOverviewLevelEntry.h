/*
 * Keeps the building, the row type and the level drawn last, so that Setup can tell a level gained
 * on the same building from a first drawing.
 */
#pragma once

#include <memory>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class Label;
}

// A level row of the building overview, for rent or for apartments: the level, what the next one adds and its price.
namespace Vornhollow {

class BuildingData;
class CommonBuyButtonWithLevel;

enum class BuildingOverviewLevelType { RENT = 0, APARTMENTS = 1 };
BOOST_DESCRIBE_ENUM(BuildingOverviewLevelType, RENT, APARTMENTS)

class BuildingOverviewLevelEntry : public mw::Component {
public:
    mw::Ref<CommonBuyButtonWithLevel> buyButton;
    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> valueText;
    std::shared_ptr<BuildingData> data;
    BuildingOverviewLevelType type = BuildingOverviewLevelType::RENT;
    // The price drawn last, or -1 if none has been drawn for this building; SetMaxReached leaves
    // it as it was.
    float curUpgradeCosts = -1;
    float curValue = -1;
    // -1 until a level has been drawn for this building, which keeps the first drawing from
    // animating.
    int curLevel = -1;

    std::string_view TypeName() const override { return "BuildingOverviewLevelEntry"; }

    void Setup(std::shared_ptr<BuildingData> bd, BuildingOverviewLevelType levelType);
    void OnUpgradeButton();
    void SetMaxReached();

    BOOST_DESCRIBE_CLASS(BuildingOverviewLevelEntry, (mw::Component), (buyButton, title, valueText, OnUpgradeButton),
                         (), ())

private:
    void DrawRent(bool animate);
    void DrawApartments(bool animate);
    // The common end of both draw methods while a further level can be bought.
    void DrawNext(float gain, float price);
};

}  // namespace Vornhollow

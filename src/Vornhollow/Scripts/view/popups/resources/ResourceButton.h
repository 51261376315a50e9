#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// A building's need of one utility over the city's stock of it, green while the stock covers the need, with an
// arrow for where the stock is heading. A press opens the utility's popup.
namespace Vornhollow {

class ResourceProxy;

class ResourceButton : public mw::Component {
public:
    mw::Ref<mw::Label> text;
    mw::Ref<mw::UiImage> icon;
    mw::Ref<mw::UiImage> botBg;
    mw::Ref<mw::Label> botText;
    mw::Ref<mw::GameObject> upIcon;
    mw::Ref<mw::GameObject> downIcon;
    /// The backdrop's colours, from the screen: the stock covers the need, or it does not.
    mw::Color coveredColor;
    mw::Color shortColor;

    ResourceButton();

    std::string_view TypeName() const override { return "ResourceButton"; }

    void Setup(ResourceType rt, int currentValue, int availableValue);
    void Setup(ResourceType rt, float currentValue, float availableValue);
    void UpdateNumbers(float currentValue, float availableValue);
    void UpdateAvailableValue();
    void OnPress();
    void Shake();

    int AvailableValue() const { return _availableValue; }
    int CurrentValue() const { return _currentValue; }
    ResourceType rtype() const { return _rtype; }

    BOOST_DESCRIBE_CLASS(ResourceButton, (mw::Component),
                         (text, icon, botBg, botText, upIcon, downIcon, coveredColor, shortColor, OnPress), (), ())

private:
    void Colour();

    int _availableValue = -1;
    int _currentValue = -1;
    ResourceType _rtype = ResourceType::UNDEFINED;
    ResourceProxy& rp;
};

}  // namespace Vornhollow

/*
 * Declares a row whose labels are filled by Setup and whose title moves aside when an icon is set.
 * The strings behind the getters are written by Setup alone, so they can differ from what the
 * labels show.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
class UiImage;
class UiTexture;
}  // namespace mw

// A row of a popup: a title with an optional icon, a value and what an upgrade would change it by.
namespace Vornhollow {

class CommonDataRow : public mw::Component {
public:
    // Hidden by each Setup until SetOptionalIcon gives it a picture.
    mw::Ref<mw::UiImage> optionalIcon;
    mw::Ref<mw::Label> textTitle;
    mw::Ref<mw::Label> textValue;
    mw::Ref<mw::Label> textChangeValue;

    std::string_view TypeName() const override { return "CommonDataRow"; }
    // Left edge of the title: 20 without the icon, 75 to clear it.
    static constexpr float kTitleLeft = 20;
    static constexpr float kTitleLeftWithIcon = 75;

    void Setup(const std::string& titleKey, const std::string& value, const std::string& changedValue);
    // Takes numbers and puts valuePrefix before both, with a plus sign ahead of the change.
    void Setup(const std::string& titleKey, int value, int changeValue, const std::string& valuePrefix);
    void SetMaxReached();
    void ResetPos();
    void SetOptionalIcon(std::shared_ptr<mw::UiTexture> picture);

    // The value without its prefix, empty before the first Setup.
    const std::string& shownValue() const { return _value; }
    const std::string& shownChange() const { return _changeValue; }

    BOOST_DESCRIBE_CLASS(CommonDataRow, (mw::Component),
                         (optionalIcon, textTitle, textValue, textChangeValue, SetMaxReached, ResetPos), (), ())

private:
    std::string _value;
    std::string _changeValue;
};

}  // namespace Vornhollow

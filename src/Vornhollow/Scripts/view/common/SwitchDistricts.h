#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
}  // namespace mw

// The district switcher's count: which district of how many, or all of them.
namespace Vornhollow {

class SwitchDistricts : public mw::Component {
public:
    mw::Ref<mw::Label> districtsTitle;
    mw::Ref<mw::Label> districtsCount;

    std::string_view TypeName() const override { return "SwitchDistricts"; }
    void SetDistrictsCount(int cur, int max);

    BOOST_DESCRIBE_CLASS(SwitchDistricts, (mw::Component), (districtsTitle, districtsCount), (), ())

protected:
    void Start() override;
};

}  // namespace Vornhollow

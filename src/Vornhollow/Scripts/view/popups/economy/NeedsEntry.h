#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/NeedsType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// One need of the inhabitants in the population popup: its picture, name and how well it is met on a thermometer,
// or a cover while the need is not active.
namespace Vornhollow {

class NeedsEntry : public mw::Component {
public:
    mw::Ref<mw::GameObject> inactivatedImg;
    mw::Ref<mw::UiImage> thermo;
    mw::Ref<mw::UiImage> img;
    mw::Ref<mw::Label> title;

    std::string_view TypeName() const override { return "NeedsEntry"; }
    void SetupInactive();
    /// `needsIndex` 1 to 4 picks the thermometer.
    void SetupActivated(NeedsType nt, int needsIndex);

    BOOST_DESCRIBE_CLASS(NeedsEntry, (mw::Component), (inactivatedImg, thermo, img, title), (), ())
};

}  // namespace Vornhollow

#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PictureName.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// The mood row of the services popup: the people's picture for the mood level, how content they are in percent, and
// what would make them happier, over a bar of the mood.
namespace Vornhollow {

class CommonProgressBar;

class ServicesPopupProgressRow : public mw::Component {
public:
    /// The people's pictures, unhappy (0) to laughing (3).
    mw::PictureName peopleIcon0;
    mw::PictureName peopleIcon1;
    mw::PictureName peopleIcon2;
    mw::PictureName peopleIcon3;
    mw::Ref<mw::UiImage> peopleIcon;
    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> subtitle;
    mw::Ref<CommonProgressBar> progressBar;

    std::string_view TypeName() const override { return "ServicesPopupProgressRow"; }
    /// Fills the row from the mood of the loaded city.
    void Setup();

    BOOST_DESCRIBE_CLASS(ServicesPopupProgressRow, (mw::Component),
                         (peopleIcon0, peopleIcon1, peopleIcon2, peopleIcon3, peopleIcon, title, subtitle, progressBar),
                         (), ())
};

}  // namespace Vornhollow

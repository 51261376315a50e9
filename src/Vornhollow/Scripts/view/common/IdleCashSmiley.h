#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// One mood of the idle-income popups: its smiley and the multiplier it puts on idle income, framed when it is the
// city's mood now.
namespace Vornhollow {

class IdleCashSmiley : public mw::Component {
public:
    mw::Ref<mw::Label> title;
    mw::Ref<mw::UiImage> img;
    mw::Ref<mw::GameObject> highlightBorder;
    /// The title's colours in the framed cell and in the others.
    mw::Color highlightedTextColor{0, 0, 0, 1};
    mw::Color textColor{1, 1, 1, 1};

    std::string_view TypeName() const override { return "IdleCashSmiley"; }

    void SetValues(const std::string& titleStr, PresentationUtil::Sprite sprite);
    void SetHighlighted(bool h);

    /// Fills the cells of the moods 0 to 3 in order, each titled by `titleOf` its multiplier, and frames the city's
    /// mood now.
    static void ShowMoods(const std::vector<mw::Ref<IdleCashSmiley>>& smileys,
                          const std::function<std::string(float multiplier)>& titleOf);
    /// The cells under `root`, shown or not, in child order.
    static std::vector<mw::Ref<IdleCashSmiley>> Collect(mw::GameObject& root);

    BOOST_DESCRIBE_CLASS(IdleCashSmiley, (mw::Component),
                         (title, img, highlightBorder, highlightedTextColor, textColor), (), ())
};

}  // namespace Vornhollow

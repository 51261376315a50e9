#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class UiImage;
}

// One of the four big buttons of the bottom bar. A disabled one only shakes; the selected one wears its highlight.
namespace Vornhollow {

class MainNavButton : public mw::Component {
public:
    mw::Ref<mw::UiImage> icon;
    mw::Ref<mw::GameObject> content;
    /// Shown while the button's entry is open.
    mw::Ref<mw::GameObject> selectedImg;
    /// Shown in place of the content while the button is disabled, so that it reads as locked, not as empty.
    mw::Ref<mw::GameObject> lockedImg;
    int mainNavIndex = -1;
    bool disabledState = false;
    bool isSelected = false;

    std::string_view TypeName() const override { return "MainNavButton"; }

    void OnClick();
    void SetSelected(bool selected);
    void SetDisabled(bool disabled);

    BOOST_DESCRIBE_CLASS(MainNavButton, (mw::Component), (icon, content, selectedImg, lockedImg, mainNavIndex, OnClick),
                         (), ())
};

}  // namespace Vornhollow

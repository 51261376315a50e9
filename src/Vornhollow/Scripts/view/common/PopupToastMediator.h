#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/PopupToastData.h"
#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace mw {
class Label;
class RectTransform;
class Tween;
class UiImage;
}  // namespace mw

// The banner that slides up when the player is short of cash, gems or a utility, and offers the way to get more.
// It is no popup: it takes no modal slot, dims nothing and leaves the camera free.
namespace Vornhollow {

class PopupToastMediator : public DefaultMediator {
public:
    static constexpr float kShowDelay = 1;
    static constexpr float kShownSeconds = 8;
    static constexpr float kSlideDown = 200;

    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> desc;
    mw::Ref<mw::UiImage> icon;

    std::string_view TypeName() const override { return "PopupToastMediator"; }

    void OnStartUpMediator(bool start) override;
    void OnShowToast(const EventData& ed);
    void UpdateIcon();
    void OpenToast();
    void CloseToast();
    void HideContent();
    void OnPressButton();
    void OnCancelButton() { CloseToast(); }
    void DelayCall(std::function<void()> a);

    const std::optional<PopupToastData>& shownData() const { return data; }
    bool offersFreeBooster() const { return hasFreeX20Booster; }
    mw::Vec3 visiblePosition() const { return visiblePos; }
    mw::Vec3 invisiblePosition() const { return invisiblePos; }

    BOOST_DESCRIBE_CLASS(PopupToastMediator, (DefaultMediator), (title, desc, icon, OnPressButton, OnCancelButton), (),
                         ())

private:
    mw::RectTransform& Rect() const;
    mw::Tween& Slide(mw::Vec3 to);

    std::optional<PopupToastData> data;
    float aniTime = 0.5f;
    mw::Vec3 visiblePos{0};
    mw::Vec3 invisiblePos{0};
    mw::TweenHandle currentSequence;
    bool hasFreeX20Booster = false;
};

}  // namespace Vornhollow

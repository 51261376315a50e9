#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Vornhollow {

class TSequence;

/// The pointing arrow of the tutorial: it bounces over whatever the current step asks the player to tap, a thing in
/// the city or a control on the screen, as the screen model holds it. A thing in the city wins when both are set.
class TutorialMediator : public DefaultMediator {
public:
    static constexpr float OFFSET_3D = 140;
    static constexpr float OFFSET_2D = 150;
    static constexpr float BOUNCE_HEIGHT = 50;

    mw::Ref<mw::GameObject> arrowContainer;
    std::shared_ptr<TSequence> sequence;
    bool hasAnimation = false;
    /// The target of the city looked at since it was last shown; the camera was brought to it if it had to be.
    mw::Ref<mw::GameObject> broughtIntoView;

    std::string_view TypeName() const override { return "TutorialMediator"; }

    void OnStartUpMediator(bool start) override;
    void OnShow(const EventData& ed);
    void OnHide(const EventData& ed);
    /// Where the arrow stands on the canvas now; none without a target.
    std::optional<mw::Vec2> TargetPoint() const;

    BOOST_DESCRIBE_CLASS(TutorialMediator, (DefaultMediator), (arrowContainer), (), ())

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void StartAnimation();
    void StopAnimation();
    void Bounce();
    void Hide();
    void BringTargetIntoView();
};

}  // namespace Vornhollow

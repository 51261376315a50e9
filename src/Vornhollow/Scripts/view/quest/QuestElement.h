#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/QuestElementType.h"
#include "Vornhollow/Scripts/view/quest/QuestElementBehavior.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Vornhollow {

/// A thing in the city that a quest asks the player to find and tap: an animal, a hat, a runner, a spot over a street
/// object. A tap reports its type and uid to the quest model. It also idles, wanders around where it first stood and
/// plays the collect animation; every tween it starts is tagged with its object, and all die when it is hidden.
class QuestElement : public mw::Component {
public:
    static constexpr float ANIMATE_Y = 2.0f;
    static constexpr const char* ANIMAL_ANI_IDLE = "Idle";
    static constexpr const char* ANIMAL_ANI_EAT = "Eat";
    static constexpr const char* ANIMAL_ANI_WALK = "Walk";
    static constexpr const char* ANIMAL_ANI_REST = "Rest";

    QuestElementType questElementType = QuestElementType::ANY;
    /// 0 means none.
    int uid = 0;
    int radius = 10;
    /// Zero until the element is first shown, then the place it wanders around.
    mw::Vec3 startPos{0};
    QuestElementBehavior questElementBehavior = QuestElementBehavior::NOTHING;
    mw::Vec3 startScale{0};
    /// The animation state last asked for; a figure with an Animator plays it.
    std::optional<std::string> currentAnimation;
    float animatorSpeed = 1;

    std::string_view TypeName() const override { return "QuestElement"; }

    mw::Vec3 pos() const;
    bool activeSelf() const;
    void SetActive(bool active);
    void SwitchActiveState();

    void PlayAnimation(const std::string& name);
    void PlayIdleAni();
    void PlayWalkAni();
    void PlayRunAni() { PlayAnimation("Running"); }
    void PlayTextAni() { PlayAnimation("Texting"); }
    void PlayWaveAni() { PlayAnimation("Waving"); }

    void MoveToNextRandomLocation();
    void IdleAndMove();
    void LookAt(mw::Vec3 target, float seconds);

    /// Spins and rises, then shrinks away and hides.
    void AnimateAndDisable();
    void ScaleDownAndDisable();

    BOOST_DESCRIBE_CLASS(QuestElement, (mw::Component),
                         (questElementType, uid, radius, questElementBehavior, animatorSpeed), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsAnimal() const;
    static float GameSpeed();

    bool setUp_ = false;
};

}  // namespace Vornhollow

/*
 * Animates a quest's figure or prop in the city. OnEnable records the starting place and scale
 * once and starts the chosen behavior; wandering then keeps itself going, as each finished walk
 * starts either another walk or a pause that leads to one. AnimateAndDisable ends all that with a
 * spin, a rise and a shrink before the object is switched off. Tweens are bound to the game
 * object, so OnDisable can stop them together.
 */
#include "Vornhollow/Scripts/view/quest/QuestElement.h"

#include <cmath>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "engine/render/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestElement);

namespace {

constexpr float kIdleSeconds = 2;
constexpr int kIdleChanceInTen = 3;

// Gives the turn about the vertical axis, ignoring any height difference. A target straight along
// +z gives 0 degrees, one along +x gives 90.
mw::Vec3 FacingDegrees(mw::Vec3 from, mw::Vec3 to) {
    const mw::Vec3 d = to - from;
    return {0, glm::degrees(std::atan2(d.x, d.z)), 0};
}

}  // namespace

mw::Vec3 QuestElement::pos() const { return transform().position(); }
bool QuestElement::activeSelf() const { return gameObject().activeSelf(); }
void QuestElement::SetActive(bool active) { gameObject().SetActive(active); }
void QuestElement::SwitchActiveState() { SetActive(!activeSelf()); }

// Used as a divisor for durations, so a game speed of 0 counts as 1.
float QuestElement::GameSpeed() { return static_cast<float>(std::max(1, PlayerProxy::instance().GetSpeed())); }

// Relies on the enum's order: every value from ANIMAL_ANY to ANIMAL_GOAT counts as an animal, so a
// new animal has to be placed between them.
bool QuestElement::IsAnimal() const {
    const int type = static_cast<int>(questElementType);
    return type >= static_cast<int>(QuestElementType::ANIMAL_ANY) &&
           type <= static_cast<int>(QuestElementType::ANIMAL_GOAT);
}

void QuestElement::OnEnable() {
    if (setUp_) return;
    setUp_ = true;
    // A zero vector stands for "not set", so a scale or position assigned before the first enable
    // is kept. Both are needed before the switch, as wandering measures from startPos.
    if (startScale == mw::Vec3(0)) startScale = transform().localScale();
    if (startPos == mw::Vec3(0)) startPos = pos();
    // An animation requested before the first enable takes precedence over the behavior.
    if (currentAnimation) return PlayAnimation(*currentAnimation);
    switch (questElementBehavior) {
        case QuestElementBehavior::IDLE: return PlayIdleAni();
        case QuestElementBehavior::WALK_AROUND: return MoveToNextRandomLocation();
        case QuestElementBehavior::EAT: return PlayAnimation(ANIMAL_ANI_EAT);
        case QuestElementBehavior::REST: return PlayAnimation(ANIMAL_ANI_REST);
        case QuestElementBehavior::INTERACT: return PlayAnimation("Interact");
        case QuestElementBehavior::NOTHING: return;
    }
}

void QuestElement::OnDisable() { mw::Tweens::Kill(gameObject()); }

void QuestElement::PlayAnimation(const std::string& name) {
    // Remembered even without an animator, so that OnEnable can play it later.
    currentAnimation = name;
    // A figure with clips plays the state; the state is kept for one without.
    if (auto* animator = gameObject().GetComponent<mw::Animator>()) {
        animator->speed = animatorSpeed;
        animator->Play(name);
    }
}

void QuestElement::PlayIdleAni() {
    if (IsAnimal()) return PlayAnimation(ANIMAL_ANI_IDLE);
    if (questElementType == QuestElementType::ZOMBIE) return PlayAnimation("ZombieIdle");
    PlayAnimation("Idle");
}

void QuestElement::PlayWalkAni() {
    if (IsAnimal()) return PlayAnimation(ANIMAL_ANI_WALK);
    if (questElementType == QuestElementType::ZOMBIE) {
        // Must be set before PlayAnimation, which copies it to the animator.
        animatorSpeed = 0.6f;
        return PlayAnimation("ZombieDumbWalk");
    }
    PlayAnimation("Walking");
}

void QuestElement::MoveToNextRandomLocation() {
    PlayWalkAni();
    // Measured from startPos rather than the current place, so repeated walks cannot drift away:
    // each target stays within radius of the start on x and on z.
    const mw::Vec3 target = startPos + mw::Vec3(static_cast<float>(RandomUtils::Range(-radius, radius)), 0,
                                                static_cast<float>(RandomUtils::Range(-radius, radius)));
    const float speed = GameSpeed();
    LookAt(target, 1 / speed);
    // Dividing by speed keeps the pace constant: 6 units at speed 2 take 3 seconds, while the turn
    // takes half a second.
    mw::Tweens::Move(mw::Ref<mw::GameObject>(&gameObject()), target, glm::distance(pos(), target) / speed)
        .SetEase(mw::Ease::Linear)
        .OnComplete([me = mw::Ref<QuestElement>(this)] {
            // The reference is checked because the element may be gone by the time the tween
            // completes.
            if (!me) return;
            // A draw of 0, 1 or 2 leads to a pause, anything higher straight to the next walk.
            if (RandomUtils::Range(0, 10) < kIdleChanceInTen) return me->IdleAndMove();
            me->MoveToNextRandomLocation();
        });
}

void QuestElement::IdleAndMove() {
    PlayIdleAni();
    const mw::Ref<mw::GameObject> self(&gameObject());
    mw::Tweens::Sequence()
        .AppendInterval(kIdleSeconds)
        .AppendCallback([me = mw::Ref<QuestElement>(this)] {
            if (me) me->MoveToNextRandomLocation();
        })
        .SetTarget(self);
}

void QuestElement::LookAt(mw::Vec3 target, float seconds) {
    const mw::Vec3 facing = FacingDegrees(pos(), target);
    if (seconds <= 0) return transform().SetEulerAngles(facing);
    mw::Tweens::Rotate(mw::Ref<mw::GameObject>(&gameObject()), facing, seconds);
}

void QuestElement::AnimateAndDisable() {
    const mw::Ref<mw::GameObject> self(&gameObject());
    // Stops wandering first, so that no walk pulls against the rise and spin started below.
    mw::Tweens::Kill(gameObject());
    if (startScale != mw::Vec3(0)) transform().SetLocalScale(startScale);
    // 1440 degrees are four full turns, one per second over the 4 seconds. Full mode is asked for
    // because the end angle equals the start angle.
    const mw::Vec3 turned = transform().eulerAngles() + mw::Vec3(0, 1440, 0);
    mw::Tweens::Rotate(self, turned, 4, mw::RotateMode::Full);
    mw::Vec3 raised = pos();
    // The height is absolute, not added to the current one.
    raised.y = ANIMATE_Y;
    // The rise takes 3 seconds and the shrink after it 1, so the object vanishes as the 4-second
    // spin ends.
    mw::Tweens::Move(self, raised, 3).OnComplete([me = mw::Ref<QuestElement>(this)] {
        if (me) me->ScaleDownAndDisable();
    });
}

void QuestElement::ScaleDownAndDisable() {
    mw::Tweens::Scale(mw::Ref<mw::GameObject>(&gameObject()), mw::Vec3(0), 1)
        .OnComplete([me = mw::Ref<QuestElement>(this)] {
            if (me) me->SetActive(false);
        });
}

}  // namespace Vornhollow

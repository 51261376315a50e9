#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/ValueTween.h"

namespace mw {

class GameObject;

enum class RotateMode {
    Shortest,  // each angle takes the short way round
    Full,      // angles change by exactly the difference of the numbers, so 360 is a whole turn
};

/// Every running tween, and the ways to make them. A new tween runs from the next tween step on; the engine steps
/// them all once per frame, after the late updates, with the game clock's delta. The returned reference is valid
/// while the tween runs, for setting it up; keep a TweenHandle, the id or the target to reach it later.
class Tweens {
public:
    static ValueTween<Vec3>& Move(Ref<GameObject> target, Vec3 to, float duration);
    static ValueTween<Vec3>& MoveLocal(Ref<GameObject> target, Vec3 to, float duration);
    static ValueTween<Vec3>& Rotate(Ref<GameObject> target, Vec3 toDegrees, float duration,
                                    RotateMode mode = RotateMode::Shortest);
    static ValueTween<Vec3>& RotateLocal(Ref<GameObject> target, Vec3 toDegrees, float duration,
                                         RotateMode mode = RotateMode::Shortest);
    static ValueTween<Vec3>& Scale(Ref<GameObject> target, Vec3 to, float duration);
    /// The alpha of anything through its own getter and setter, such as an image's colour.
    static ValueTween<float>& Fade(Ref<Object> target, ValueTween<float>::Getter get, ValueTween<float>::Setter set,
                                   float to, float duration);
    /// A value of anything; `target`, when given, ends the tween with it and lets it be killed by it.
    template <class T>
    static ValueTween<T>& Value(typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set, T to,
                                float duration, Ref<Object> target = {}) {
        auto& tween = Add(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration));
        if (target) tween.SetTarget(target);
        return tween;
    }
    /// Shakes the object's local position.
    static ShakeTween& ShakePosition(Ref<GameObject> target, float duration, ShakeTween::Shape shape = {});
    static ShakeTween& Shake(Ref<Object> target, ShakeTween::Getter get, ShakeTween::Setter set, float duration,
                             ShakeTween::Shape shape = {});
    static TweenSequence& Sequence();

    /// Ends every tween whose target is `target`; with `complete` each first jumps to its end and completes.
    /// Gives the number of tweens ended.
    static int Kill(const Object& target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    /// Ends every tween at once; no tween changes anything or calls back after it.
    static void KillAll();
    static bool IsTweening(const Object& target);
    static int Count();

    /// Advances every tween by the frame's game time; the engine calls it.
    static void Update();
    static void Update(float delta);

    /// Takes a tween out of the registry for a sequence; none when it is not there.
    static std::shared_ptr<Tween> Adopt(Tween& tween);

private:
    template <class T>
    static T& Add(std::shared_ptr<T> tween) {
        T& added = *tween;
        Register(std::move(tween));
        return added;
    }
    static void Register(std::shared_ptr<Tween> tween);
};

}  // namespace mw

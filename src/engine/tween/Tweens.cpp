/*
 * Builds tweens from getters and setters and keeps those that run on their own in one shared list.
 * Update advances a copy of that list and then removes the ended ones, so callbacks may start,
 * kill or adopt tweens in the middle of a step. Kill only ends tweens; their entries stay listed
 * until the next Update, which is why the queries check IsActive.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace mw {
namespace {

struct State {
    std::vector<std::shared_ptr<Tween>> running;
    // The tweens that this step advances, kept from step to step so that a steady step allocates nothing.
    std::vector<std::shared_ptr<Tween>> stepping;
    std::uint32_t shakes = 0;
};

// Built on first use, so a tween made during static initialisation finds it ready.
State& state() {
    static State s;
    return s;
}

// Brings an angle into -180 (included) to 180 (excluded): 270 gives -90, and 180 gives -180.
float Wrap180(float degrees) { return degrees - 360 * std::floor((degrees + 180) / 360); }

// The end angles as seen from the start, so that the plain difference turns the short way.
Vec3 Shortest(Vec3 from, Vec3 to) {
    // From 350 to 10 the difference of -340 wraps to 20, so the end becomes 370 rather than 10.
    return from + Vec3(Wrap180(to.x - from.x), Wrap180(to.y - from.y), Wrap180(to.z - from.z));
}

ValueTween<Vec3>& AddRotation(Ref<GameObject> target, Vec3 to, float duration, RotateMode mode, bool local) {
    auto read = [target, local] {
        return local ? target->transform().localEulerAngles() : target->transform().eulerAngles();
    };
    auto write = [target, local](const Vec3& degrees) {
        if (local) return target->transform().SetLocalEulerAngles(degrees);
        target->transform().SetEulerAngles(degrees);
    };
    auto& tween = Tweens::Value<Vec3>(read, write, to, duration, target);
    // The start angles are known only when the tween begins, so the short way is worked out then.
    // Full keeps `to` as given; from 0 to 360, Shortest would not turn at all.
    if (mode == RotateMode::Shortest) tween.SetEndFromStart([to](const Vec3& from) { return Shortest(from, to); });
    return tween;
}

}  // namespace

void Tweens::Register(std::shared_ptr<Tween> tween) { state().running.push_back(std::move(tween)); }

ValueTween<Vec3>& Tweens::Move(Ref<GameObject> target, Vec3 to, float duration) {
    return Value<Vec3>([target] { return target->transform().position(); },
                       [target](const Vec3& p) { target->transform().SetPosition(p); }, to, duration, target);
}

ValueTween<Vec3>& Tweens::MoveLocal(Ref<GameObject> target, Vec3 to, float duration) {
    return Value<Vec3>([target] { return target->transform().localPosition(); },
                       [target](const Vec3& p) { target->transform().SetLocalPosition(p); }, to, duration, target);
}

ValueTween<Vec3>& Tweens::Scale(Ref<GameObject> target, Vec3 to, float duration) {
    return Value<Vec3>([target] { return target->transform().localScale(); },
                       [target](const Vec3& s) { target->transform().SetLocalScale(s); }, to, duration, target);
}

ValueTween<Vec3>& Tweens::Rotate(Ref<GameObject> target, Vec3 toDegrees, float duration, RotateMode mode) {
    return AddRotation(target, toDegrees, duration, mode, false);
}

ValueTween<Vec3>& Tweens::RotateLocal(Ref<GameObject> target, Vec3 toDegrees, float duration, RotateMode mode) {
    return AddRotation(target, toDegrees, duration, mode, true);
}

ValueTween<float>& Tweens::Fade(Ref<Object> target, ValueTween<float>::Getter get, ValueTween<float>::Setter set,
                                float to, float duration) {
    return Value<float>(std::move(get), std::move(set), to, duration, target);
}

ShakeTween& Tweens::ShakePosition(Ref<GameObject> target, float duration, ShakeTween::Shape shape) {
    return Shake(
        target, [target] { return target->transform().localPosition(); },
        [target](const Vec3& p) { target->transform().SetLocalPosition(p); }, duration, shape);
}

ShakeTween& Tweens::Shake(Ref<Object> target, ShakeTween::Getter get, ShakeTween::Setter set, float duration,
                          ShakeTween::Shape shape) {
    // The counter gives each shake a number of its own, starting at 1.
    auto& tween = Add(std::make_shared<ShakeTween>(std::move(get), std::move(set), duration, shape, ++state().shakes));
    if (target) tween.SetTarget(target);
    return tween;
}

// Adopted children have left `running`, so Kill, IsTweening and Count see only the sequence. To be
// reached by target or id, the sequence needs its own.
TweenSequence& Tweens::Sequence() { return Add(std::make_shared<TweenSequence>()); }

int Tweens::Kill(const Object& target, bool complete) {
    int killed = 0;
    // Completions may start or kill tweens, so the matches are taken first.
    const auto running = state().running;
    for (const auto& tween : running) {
        // Activity is checked at each turn, because the completion of an earlier match may have
        // ended this one; it is then not counted. Tweens started by completions are not in the
        // copy and survive.
        if (!tween->IsActive() || tween->Target().TryGet() != &target) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int Tweens::Kill(std::string_view id, bool complete) {
    int killed = 0;
    const auto running = state().running;
    for (const auto& tween : running) {
        if (!tween->IsActive() || tween->Id() != id) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

void Tweens::KillAll() {
    // When a callback inside Update calls this, `stepping` still holds the tweens, so each must be
    // marked as ended and not just removed. Drop runs no callbacks, so the list can be walked
    // directly.
    for (const auto& tween : state().running) tween->Drop();
    state().running.clear();
}

bool Tweens::IsTweening(const Object& target) {
    return std::ranges::any_of(state().running,
                               [&](const auto& t) { return t->IsActive() && t->Target().TryGet() == &target; });
}

int Tweens::Count() {
    return static_cast<int>(std::ranges::count_if(state().running, [](const auto& t) { return t->IsActive(); }));
}

void Tweens::Update() { Update(Time::deltaTime()); }

void Tweens::Update(float delta) {
    // Tweens made during this step wait for the next one; those that joined a sequence meanwhile are its to play.
    auto& stepping = state().stepping;
    // The copied pointers also keep each tween alive while its own callback changes `running`.
    stepping.assign(state().running.begin(), state().running.end());
    for (const auto& tween : stepping) {
        if (!tween->Nested()) tween->Advance(delta);
    }
    // Lets go of the ended tweens but keeps the buffer for the next step.
    stepping.clear();
    std::erase_if(state().running, [](const auto& t) { return !t->IsActive(); });
}

std::shared_ptr<Tween> Tweens::Adopt(Tween& tween) {
    auto& running = state().running;
    const auto it = std::ranges::find_if(running, [&](const auto& t) { return t.get() == &tween; });
    if (it == running.end()) return nullptr;
    // Copied before the erase, which might otherwise destroy the tween. The nested mark stops an
    // Update already under way from advancing it as well.
    auto owned = *it;
    owned->MarkNested();
    running.erase(it);
    return owned;
}

}  // namespace mw

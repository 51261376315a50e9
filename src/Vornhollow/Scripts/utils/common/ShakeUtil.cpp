/*
 * Shakes an object and plays the error sound, then shakes a currency counter where one is asked
 * for. All public calls lead to Started, the component versions by way of ObjectOf, and its result
 * decides whether the counter follows.
 */
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {

namespace {

constexpr float kSeconds = 1;
constexpr mw::ShakeTween::Shape kShape{.strength = mw::Vec3(10), .vibrato = 10, .randomness = 0, .fadeOut = true};

// Tells whether there was an object to shake. The callers go on to the top bar only then, so a
// null target is logged and moves nothing.
bool Started(mw::GameObject* o) {
    if (!o) {
        mw::Log::Error("ShakeUtil null passed");
        return false;
    }
    mw::Tweens::Kill(*o, true);  // a shake under way ends where it began
    // The layout places interface objects by their rectangles, so those shake by their anchored position.
    if (auto* rect = o->GetComponent<mw::RectTransform>()) {
        const auto ref = mw::Ref<mw::RectTransform>(rect);
        // The tween works on three coordinates and the anchored position has two, so z goes in as
        // 0 and is dropped on the way back. The tween is given the same object that Kill is called
        // on above.
        mw::Tweens::Shake(
            mw::Ref<mw::Object>(o), [ref] { return mw::Vec3(ref->anchoredPosition, 0); },
            [ref](const mw::Vec3& at) { ref->anchoredPosition = mw::Vec2(at); }, kSeconds, kShape);
    } else {
        mw::Tweens::ShakePosition(mw::Ref<mw::GameObject>(o), kSeconds, kShape);
    }
    SoundProxy::instance().PlayOnce(SoundProxy::SND_ERROR);
    return true;
}

// Passes null on instead of dereferencing it, so that Started can log it.
mw::GameObject* ObjectOf(mw::Component* c) { return c ? &c->gameObject() : nullptr; }

}  // namespace

void ShakeUtil::Shake(mw::GameObject* o) { Started(o); }

void ShakeUtil::ShakeSC(mw::GameObject* o) {
    if (!Started(o)) return;
    ScreenProxy::instance().ShakeScView();
}

void ShakeUtil::ShakeHC(mw::GameObject* o) {
    if (!Started(o)) return;
    ScreenProxy::instance().ShakeHcView();
}

// A currency other than these two does nothing at all: no shake, no sound and no log entry.
void ShakeUtil::Shake(mw::GameObject* o, Currency c) {
    if (c == Currency::SOFT) return ShakeSC(o);
    if (c == Currency::HARD) return ShakeHC(o);
}

void ShakeUtil::Shake(mw::Component* c) { Shake(ObjectOf(c)); }
void ShakeUtil::ShakeSC(mw::Component* c) { ShakeSC(ObjectOf(c)); }
void ShakeUtil::ShakeHC(mw::Component* c) { ShakeHC(ObjectOf(c)); }
void ShakeUtil::Shake(mw::Component* component, Currency c) { Shake(ObjectOf(component), c); }

}  // namespace Vornhollow

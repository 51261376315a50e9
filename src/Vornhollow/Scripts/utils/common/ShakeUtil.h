#pragma once

#include "Vornhollow/Scripts/model/vo/Currency.h"

namespace mw {
class Component;
class GameObject;
}  // namespace mw

// The "no" of the interface: a control shakes with the error sound, and for a price the top bar's counter of that
// currency shakes too.
namespace Vornhollow {

class ShakeUtil {
public:
    static void Shake(mw::GameObject* o);
    static void ShakeSC(mw::GameObject* o);
    static void ShakeHC(mw::GameObject* o);
    static void Shake(mw::GameObject* o, Currency c);
    static void Shake(mw::Component* c);
    static void ShakeSC(mw::Component* c);
    static void ShakeHC(mw::Component* c);
    static void Shake(mw::Component* component, Currency c);
};

}  // namespace Vornhollow

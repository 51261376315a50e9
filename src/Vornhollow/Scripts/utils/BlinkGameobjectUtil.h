#pragma once

#include <memory>
#include <string>
#include <vector>

namespace mw {
class GameObject;
}  // namespace mw

// Blinks objects by switching them off and on: something just bought, a button that wants attention, a symbol that
// goes away. The pace follows the game speed. A pause cuts every sequence short; each object then takes at once the
// state the blink would have ended in.
namespace Vornhollow {

class TSequence;

class BlinkGameobjectUtil {
public:
    static constexpr int BLINK_TOGGLES = 8;
    static constexpr int SHORT_BLINK_TOGGLES = 6;

    /// Eight toggles a quarter second apart: each object ends as it began.
    static std::shared_ptr<TSequence> Blink(const std::vector<mw::GameObject*>& objects);
    static std::shared_ptr<TSequence> Blink(mw::GameObject& object);
    /// Six quicker toggles.
    static std::shared_ptr<TSequence> BlinkShort(mw::GameObject& object);
    /// A blink, and then the object is destroyed.
    static void BlinkAndDestroy(mw::GameObject& object);

    /// The blink that all others are made of: a timer sequence named `name` that toggles the objects `toggles` times,
    /// `delay` seconds of game speed apart. Cut short, each object takes the state the toggles end in.
    static std::shared_ptr<TSequence> Toggle(const std::vector<mw::GameObject*>& objects, std::string name, float delay,
                                             int toggles);
    /// The same on the tween clock, unhurried by the game speed and with no end state: after `start` seconds, `toggles`
    /// toggles with `step` seconds after each.
    static void ToggleTweened(mw::GameObject& object, float start, float step, int toggles);
};

}  // namespace Vornhollow

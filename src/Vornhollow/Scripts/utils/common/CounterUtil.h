#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace mw {
class Label;
}

// Counts a label's number up to a new value, quickly and with a click for every new whole number. The counter lives
// as long as its count runs.
namespace Vornhollow {

class CounterUtil : public std::enable_shared_from_this<CounterUtil> {
public:
    static std::shared_ptr<CounterUtil> AddAnimatedCounter(mw::Label& label, int startValue, int targetValue);

    void SetCounterTarget(int startValue, int targetValue);
    void OnCounterUpdate();

    float currentCounterValueF = 0;
    int currentCounterValueN = 0;
    int prevCounterValueN = 0;
    mw::Ref<mw::Label> txt;
};

}  // namespace Vornhollow

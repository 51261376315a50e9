#pragma once

#include "Vornhollow/Scripts/utils/common/CounterUtil.h"

// The counter for the cash booster icons' quantities. The interface has one kind of text label, so it is the same
// counter.
namespace Vornhollow {

using CounterUtilTMP = CounterUtil;

}  // namespace Vornhollow

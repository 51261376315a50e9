#pragma once

// The install referrer check of the stores that have one; no store of this game reports a referrer, so it is empty.
namespace Vornhollow {

class CheckRefferer {};

}  // namespace Vornhollow

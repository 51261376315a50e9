#include "engine/services/AdsSdk.h"

#include "engine/services/StandInAdsSdk.h"

namespace mw {

std::unique_ptr<AdsSdk> AdsSdk::StandIn() { return std::make_unique<StandInAdsSdk>(); }

}  // namespace mw

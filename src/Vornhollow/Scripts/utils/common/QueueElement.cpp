/*
 * Fills a download request and derives its cache name from its address.
 */
#include "Vornhollow/Scripts/utils/common/QueueElement.h"

#include "engine/core/Md5.h"

namespace Vornhollow {

// The hash reads the member, as the parameter is already moved from; remoteFile must therefore
// stay declared before md5Hash.
QueueElement::QueueElement(std::string remoteFile_, Complete complete)
    : remoteFile(std::move(remoteFile_)), md5Hash(ComputeHash(remoteFile)), completeHandler(std::move(complete)) {}

std::string QueueElement::ComputeHash(const std::string& s) { return mw::Md5::Hex(s); }

}  // namespace Vornhollow

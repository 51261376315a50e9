#pragma once

#include <functional>
#include <memory>
#include <string>

namespace mw {
class AudioClip;
}

// One request of the music download queue, named in the cache by the MD5 digest of its address, so that the same
// track has the same cache file in every run and on every device.
namespace Vornhollow {

class QueueElement {
public:
    using Complete = std::function<void(std::shared_ptr<mw::AudioClip>)>;

    QueueElement(std::string remoteFile, Complete complete);

    /// The 32 lower-case hexadecimal digits of the MD5 digest of the text's bytes.
    static std::string ComputeHash(const std::string& s);

    std::string remoteFile;
    std::string md5Hash;
    Complete completeHandler;
};

}  // namespace Vornhollow

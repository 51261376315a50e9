#pragma once

#include <deque>
#include <string>

#include "Vornhollow/Scripts/utils/common/QueueElement.h"
#include "engine/core/Ref.h"

namespace mw {
class Component;
}

// Downloads music tracks one at a time, first in first out, and keeps each in the data folder under the digest of
// its address, so that a track travels over the network once per installation. Each finished request hands its
// clip, or none, to its requester.
namespace Vornhollow {

class QueuedAudioLoader {
public:
    /// The routine host and the cache folder (for the logs; files go through the engine's file store).
    void Setup(mw::Ref<mw::Component> root, std::string savePath);
    /// Queues a download; a second request for an address that is already waiting is dropped.
    void Load(const std::string& remoteFile, QueueElement::Complete complete);
    bool IsInQueue(const std::string& remoteFile) const;
    bool IsLoading() const { return !queue.empty(); }

    mw::Ref<mw::Component> initializer;
    std::deque<QueueElement> queue;
    std::string savePath;

private:
    void StartHead();
    void FinishLoading(std::shared_ptr<mw::AudioClip> clip);
};

}  // namespace Vornhollow

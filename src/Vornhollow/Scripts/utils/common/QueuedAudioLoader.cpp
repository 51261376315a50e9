/*
 * Serves queued requests from the file cache or the network. The front element of the queue is the
 * request under way and stays there until its routine calls FinishLoading, which removes it, hands
 * over the clip and starts the next. Setup must come before the first Load, because the downloads
 * run as routines on the component it stores.
 */
#include "Vornhollow/Scripts/utils/common/QueuedAudioLoader.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/scene/Component.h"
#include "engine/services/Services.h"

namespace Vornhollow {
namespace {

using Finish = std::function<void(std::shared_ptr<mw::AudioClip>)>;
constexpr double kDownloadTimeout = 300;

mw::Routine Download(std::string remoteFile, std::string cacheName, std::string cachePath, Finish finish) {
    auto& files = *mw::Services::Get().files;
    if (auto cached = files.ReadBytes(cacheName)) {
        // Waiting a frame keeps finish out of the StartRoutine call, so Load returns before the
        // handler of a cached track runs.
        co_await mw::NextFrame();
        co_return finish(mw::AudioClip::FromMp3(std::move(*cached), remoteFile));
    }
    co_await mw::Seconds(1);
    const auto request = mw::Http::Get(remoteFile);
    // A song may take minutes on a slow line; only one that stops coming at all should fail.
    request->SetTimeout(kDownloadTimeout);
    co_await *request;
    // A failed request still calls finish, with no clip; without that the queue would stop at this
    // element.
    if (!request->Succeeded()) {
        mw::Log::Debug("QueuedAudioLoader {} failed: {}", remoteFile, request->Error());
        co_return finish(nullptr);
    }
    auto clip = mw::AudioClip::FromMp3(request->Bytes(), remoteFile);
    // Bytes that give no clip are not written, so they cannot be taken for a cached track later.
    if (clip) {
        const auto began = std::chrono::steady_clock::now();
        // A cache that cannot be written costs only a later download; the clip is still played.
        if (mw::Services::Get().files->WriteBytes(cacheName, clip->bytes())) {
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
            mw::Log::Debug("QueuedAudioLoader saving mp3 file ({}). took {}", cachePath, took.count());
        }
    }
    finish(std::move(clip));
}

}  // namespace

void QueuedAudioLoader::Setup(mw::Ref<mw::Component> root, std::string savePath_) {
    initializer = std::move(root);
    savePath = std::move(savePath_);
}

bool QueuedAudioLoader::IsInQueue(const std::string& remoteFile) const {
    return std::ranges::any_of(queue, [&](const QueueElement& element) { return element.remoteFile == remoteFile; });
}

void QueuedAudioLoader::Load(const std::string& remoteFile, QueueElement::Complete complete) {
    // The request under way counts as queued too. The handler of a dropped request is never
    // called.
    if (IsInQueue(remoteFile)) return mw::Log::Debug("QueuedAudioLoader file is already in queue {}", remoteFile);
    mw::Log::Debug("QueuedAudioLoader Load remote {}", remoteFile);
    queue.emplace_back(remoteFile, std::move(complete));
    // A size of one means that nothing was under way; otherwise FinishLoading gets to the new
    // element in its turn.
    if (queue.size() == 1) StartHead();
}

void QueuedAudioLoader::StartHead() {
    // Without a host the request ends with no clip, and through FinishLoading so does each one
    // waiting behind it.
    if (!initializer) {
        mw::Log::Error("QueuedAudioLoader has no root to download on");
        return FinishLoading(nullptr);
    }
    const QueueElement& head = queue.front();
    // The routine takes its strings by value, so it does not depend on the queue element. The
    // callback holds this loader by plain pointer, so the loader must outlive the routine.
    initializer->StartRoutine(
        Download(head.remoteFile, head.md5Hash, savePath + "/" + head.md5Hash,
                 [this](std::shared_ptr<mw::AudioClip> clip) { FinishLoading(std::move(clip)); }));
}

void QueuedAudioLoader::FinishLoading(std::shared_ptr<mw::AudioClip> clip) {
    if (queue.empty()) return;
    // Taken out first, because pop_front destroys the element that owns it.
    auto handler = std::move(queue.front().completeHandler);
    queue.pop_front();
    if (handler) handler(std::move(clip));
    if (!queue.empty()) StartHead();
}

}  // namespace Vornhollow

/*
 * Holds back the collecting of web answers until every request in flight has finished or the
 * patience runs out, so that answers arrive at the same point of a run. The network transport does
 * the work; Start, Collect and Cancel keep the count of open requests that decides how long to
 * wait.
 */
#include "host/drive/WaitingHttpTransport.h"

#include "engine/core/Log.h"
#include "host/common/CurlHttpTransport.h"

namespace mw {

WaitingHttpTransport::WaitingHttpTransport(std::chrono::milliseconds patience)
    : network_(std::make_unique<CurlHttpTransport>()), patience_(patience) {}

WaitingHttpTransport::~WaitingHttpTransport() = default;

void WaitingHttpTransport::Start(std::uint64_t id, const HttpRequest& request) {
    network_->Start(id, request);
    ++inFlight_;
}

void WaitingHttpTransport::Collect(std::vector<Result>& finished) {
    const auto deadline = std::chrono::steady_clock::now() + patience_;
    const auto before = finished.size();
    network_->Collect(finished);
    // `finished` may already hold results, so only those beyond `before` count: 2 held, 4 now and
    // 3 in flight leaves one to wait for.
    while (inFlight_ > static_cast<int>(finished.size() - before) && std::chrono::steady_clock::now() < deadline) {
        network_->Wait(std::chrono::milliseconds(20));
        network_->Collect(finished);
    }
    inFlight_ -= static_cast<int>(finished.size() - before);
    if (inFlight_ > 0) Log::Warning("{} web requests still have no answer; the run may not repeat exactly", inFlight_);
}

// The count must drop here, or later Collects would wait out their patience for an answer nobody
// expects.
void WaitingHttpTransport::Cancel(std::uint64_t id) {
    network_->Cancel(id);
    --inFlight_;
}

}  // namespace mw

#pragma once

#include <chrono>
#include <memory>

#include "engine/net/HttpTransport.h"

// The script host's network: each collection waits until every request in flight has its answer, so an answer
// always arrives in the frame after its request, however slow the peer. The same script, seed and clock then give
// the same run. A peer that keeps silent past the patience is left to answer in a later frame, so nothing hangs.
namespace mw {

class CurlHttpTransport;

class WaitingHttpTransport : public HttpTransport {
public:
    explicit WaitingHttpTransport(std::chrono::milliseconds patience = std::chrono::seconds(60));
    ~WaitingHttpTransport() override;

    void Start(std::uint64_t id, const HttpRequest& request) override;
    void Collect(std::vector<Result>& finished) override;
    void Cancel(std::uint64_t id) override;

private:
    std::unique_ptr<CurlHttpTransport> network_;
    std::chrono::milliseconds patience_;
    int inFlight_ = 0;
};

}  // namespace mw

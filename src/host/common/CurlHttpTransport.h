#pragma once

#include <chrono>
#include <memory>

#include "engine/net/HttpTransport.h"

namespace mw {

/// Moves requests over the network with libcurl's multi interface on the main thread: starting and collecting
/// never block. Only http and https are spoken, also after a redirect, and server certificates are verified.
class CurlHttpTransport : public HttpTransport {
public:
    CurlHttpTransport();
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    void Start(std::uint64_t id, const HttpRequest& request) override;
    void Collect(std::vector<Result>& finished) override;
    void Cancel(std::uint64_t id) override;

    /// Waits up to `timeout` for network activity, for hosts with nothing else to do between frames.
    void Wait(std::chrono::milliseconds timeout);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace mw

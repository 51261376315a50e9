#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mw {

class HttpRequest;

/// How a host moves requests over the network. The engine's `Http` starts requests and, once per frame, collects
/// what has finished; a transport never calls back on its own and never blocks.
class HttpTransport {
public:
    struct Result {
        std::uint64_t id = 0;
        int status = 0;        // 0 when no answer came
        std::string response;  // the body, as bytes
        std::string error;     // why no answer came; empty when one did, whatever its status
    };

    virtual ~HttpTransport() = default;
    /// Begins sending `request` under `id`; the request stays alive until its result is collected.
    virtual void Start(std::uint64_t id, const HttpRequest& request) = 0;
    /// Appends the results that finished since the last call.
    virtual void Collect(std::vector<Result>& finished) = 0;
    /// Gives up the request `id`, which has waited too long; its result, should one still come, is not collected.
    virtual void Cancel(std::uint64_t id) { (void)id; }
};

}  // namespace mw

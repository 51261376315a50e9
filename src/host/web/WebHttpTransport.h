#pragma once

#include <map>
#include <memory>

#include "engine/net/HttpTransport.h"

struct emscripten_fetch_t;

namespace mw {

/// Moves requests over the network with the browser's own fetching. The browser answers on the main thread
/// between frames; the answers wait here until the engine collects them.
class WebHttpTransport : public HttpTransport {
public:
    WebHttpTransport();
    ~WebHttpTransport() override;
    WebHttpTransport(const WebHttpTransport&) = delete;
    WebHttpTransport& operator=(const WebHttpTransport&) = delete;

    void Start(std::uint64_t id, const HttpRequest& request) override;
    void Collect(std::vector<Result>& finished) override;

private:
    struct Transfer;
    static void OnDone(emscripten_fetch_t* fetch);

    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;
    std::vector<Result> done_;
};

}  // namespace mw

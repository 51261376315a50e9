#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"

namespace mw {

class HttpTransport;

/// The engine's web client. Requests go out through the host's transport and their answers are handed back by
/// `Update`, which the frame loop calls early in every frame; an answer is never handed back in the frame that
/// asked. A routine can wait for one with `co_await *request`. Without a transport (no network on this host)
/// every request fails.
class Http {
public:
    static HttpRequestPtr Get(std::string url);
    static HttpRequestPtr Post(std::string url, std::string body, std::string contentType = "application/json");
    /// Sends `text` URL-escaped as an application/x-www-form-urlencoded body.
    static HttpRequestPtr PostForm(std::string url, std::string_view text);
    static HttpRequestPtr Put(std::string url, std::string bytes, std::string contentType = "application/octet-stream");
    /// Sends a request made by hand (to set headers first). A request without an address fails in the next frame.
    static HttpRequestPtr Send(HttpRequestPtr request);

    /// Hands back the answers that came before this frame, and fails requests that could not be sent or that have
    /// waited past their timeout.
    static void Update();

    /// Installs the host's transport; none makes every request fail. Requests in flight fail at the next update.
    static void SetTransport(std::unique_ptr<HttpTransport> transport);
    /// Requests sent and not yet handed back.
    static int Pending();

    /// Percent-escapes everything but letters, digits and "-_.~", byte by byte of the UTF-8 text.
    static std::string Escape(std::string_view text);
};

}  // namespace mw

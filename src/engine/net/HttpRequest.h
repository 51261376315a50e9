#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mw {

enum class HttpMethod { Get, Post, Put };

/// One exchange with a web server: what to send, and once it is done, what came back. The caller and the client
/// share it, so either may let go first. Made and sent through `Http`; the answer arrives in a later frame.
class HttpRequest {
public:
    using Header = std::pair<std::string, std::string>;
    using Listener = std::function<void(const HttpRequest&)>;

    HttpRequest(HttpMethod method, std::string url, std::string body = {}, std::string contentType = {});

    HttpMethod Method() const { return method_; }
    const std::string& Url() const { return url_; }
    /// The bytes to send, held in a string as bytes.
    const std::string& Body() const { return body_; }
    /// Content-Type first when the request has a body, then the others in the order they were set.
    const std::vector<Header>& Headers() const { return headers_; }
    /// Replaces a header of the same name (names compare without case).
    HttpRequest& SetHeader(std::string name, std::string value);
    /// Seconds of real time after sending that the request fails if no answer has come, so that a server that
    /// never answers never keeps a caller waiting. May be changed while the request waits.
    double Timeout() const { return timeout_; }
    HttpRequest& SetTimeout(double seconds) {
        timeout_ = seconds;
        return *this;
    }
    static constexpr double kDefaultTimeout = 60;

    bool IsDone() const { return done_; }
    /// True when an answer came with a status from 200 to 299.
    bool Succeeded() const { return done_ && error_.empty(); }
    /// The HTTP status, or 0 when no answer came.
    int Status() const { return status_; }
    /// The answer's body; servers often explain an error status in it.
    const std::string& Text() const { return response_; }
    std::vector<std::uint8_t> Bytes() const { return {response_.begin(), response_.end()}; }
    /// Empty on success; otherwise why it failed, also for an answer with any other status.
    const std::string& Error() const { return error_; }

    /// Runs `listener` once when the request is done (in the frame it is delivered); at once if it already is.
    void OnDone(Listener listener);

    /// Called by `Http` alone.
    void Finish(int status, std::string response, std::string error);

private:
    HttpMethod method_;
    std::string url_;
    std::string body_;
    std::vector<Header> headers_;
    double timeout_ = kDefaultTimeout;
    std::vector<Listener> listeners_;
    bool done_ = false;
    int status_ = 0;
    std::string response_;
    std::string error_;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

}  // namespace mw

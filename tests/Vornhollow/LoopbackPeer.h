#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "host/common/CurlHttpTransport.h"

namespace Vornhollow {

/// A web server on a free loopback port with the desktop transport installed, for the length of a test. Handlers
/// run on the server's thread; what they saw is read back under the lock.
class LoopbackPeer {
public:
    struct Seen {
        std::string method;
        std::string path;
        std::string body;
    };

    LoopbackPeer() {
        auto transport = std::make_unique<mw::CurlHttpTransport>();
        transport_ = transport.get();
        mw::Http::SetTransport(std::move(transport));
    }
    ~LoopbackPeer() {
        Stop();
        mw::Http::SetTransport(nullptr);
    }

    /// Answers every method on `path` with `status` and `body`, recording each request.
    void Serve(const std::string& path, int status, std::string body = "ok") {
        const auto answer = [this, status, body](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                seen_.push_back({req.method, req.path, req.body});
            }
            res.status = status;
            res.set_content(body, "application/octet-stream");
        };
        server_.Get(path, answer);
        server_.Put(path, answer);
        server_.Post(path, answer);
    }
    void Start() {
        // One request per connection, so that stopping never waits for an idle connection to time out.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    void Stop() {
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }
    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }
    std::vector<Seen> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    /// Runs frames of 1/30 s until `done` holds; the bound only keeps a broken peer from hanging the test.
    void RunUntil(const std::function<bool()>& done, double unixNow = 0) {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            if (mw::Http::Pending() > 0) transport_->Wait(std::chrono::milliseconds(20));
            mw::Engine::Frame(1.0 / 30, unixNow, 0, 0);
        }
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Seen> seen_;
    mw::CurlHttpTransport* transport_ = nullptr;
};

}  // namespace Vornhollow

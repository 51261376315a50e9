/*
 * Drives the curl transport through the engine's Http calls against real loopback sockets: a small
 * web server for answers, a port just given up for a refusal, and a listening socket that stays
 * silent for a timeout. A test sends a request and then runs engine frames on its own thread until
 * the request is done, while the server answers on another thread. What the server received is
 * passed back under a mutex. The fixture installs the transport before a test and removes it
 * afterwards, then resets the engine.
 */
#include <chrono>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "host/common/CurlHttpTransport.h"

namespace mw {
namespace {

// A web server on a free loopback port, running on its own thread for the length of a test.
class Peer {
public:
    struct Seen {
        std::string method;
        std::string body;
        std::string contentType;
        std::string appId;
    };

    // The routes are in place before the thread starts, so no request can meet a half-built
    // server. When the constructor returns, the port is known and the server is accepting.
    Peer() {
        server_.Get("/text",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("plain", "text/plain"); });
        const auto record = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // Recorded before the handler returns, and so before the answer goes out: a test that
            // has seen the 201 finds its own request in Last().
            seen_ = {req.method, req.body, req.get_header_value("Content-Type"), req.get_header_value("appId")};
            res.status = 201;
            res.set_content("stored " + std::to_string(req.body.size()), "text/plain");
        };
        server_.Post("/echo", record);
        server_.Put("/echo", record);
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        // Binding here rather than on the thread sets port_ before Url() can be called; the system
        // picks a free port, so tests running side by side do not collide.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the accept loop runs would be lost, and the thread would never end.
        while (!server_.is_running()) std::this_thread::yield();
    }
    // stop() makes the listening call return, which lets join() finish. The join has to come
    // before the members go, since the thread uses server_ and destroying a joinable std::thread
    // ends the program.
    ~Peer() {
        server_.stop();
        thread_.join();
    }
    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }
    // Gives a copy made under the lock, so the caller can read it while the server thread handles
    // another request.
    Seen Last() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    Seen seen_;
};

class CurlHttpTransportTest : public testing::Test {
protected:
    CurlHttpTransportTest() {
        auto owned = std::make_unique<CurlHttpTransport>();
        // Ownership moves to Http on the next line; this borrowed pointer is kept so that
        // RunUntilDone can call Wait on the transport.
        transport_ = owned.get();
        Http::SetTransport(std::move(owned));
    }
    // The peer is a member and is destroyed after this body, so the server is still up while the
    // transport is being taken out.
    ~CurlHttpTransportTest() override {
        Http::SetTransport(nullptr);
        Engine::Reset();
    }

    // Runs frames until the request is handed back; the bound only keeps a broken peer from hanging the test.
    void RunUntilDone(const HttpRequest& request) {
        // 600 frames of 1/30 second are 20 simulated seconds; if each Wait used its full 50 ms,
        // that would be 30 real seconds.
        for (int frame = 0; frame < 600 && !request.IsDone(); ++frame) {
            transport_->Wait(std::chrono::milliseconds(50));
            Engine::Frame(1.0 / 30, 0, 0, 0);
        }
        // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(request.IsDone()) << request.Url();
    }

    Peer peer;
    CurlHttpTransport* transport_ = nullptr;
};

TEST_F(CurlHttpTransportTest, GetsText) {
    const HttpRequestPtr request = Http::Get(peer.Url("/text"));
    RunUntilDone(*request);
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Text(), "plain");
}

TEST_F(CurlHttpTransportTest, PostsABodyWithItsHeaders) {
    auto request = std::make_shared<HttpRequest>(HttpMethod::Post, peer.Url("/echo"), R"({"a":1})", "application/json");
    request->SetHeader("appId", "marrowick");
    RunUntilDone(*Http::Send(request));
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Status(), 201);
    const Peer::Seen seen = peer.Last();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, R"({"a":1})");
    EXPECT_EQ(seen.contentType, "application/json");
    EXPECT_EQ(seen.appId, "marrowick");
}

TEST_F(CurlHttpTransportTest, PutsBytesThatHoldZeros) {
    // The very first byte is zero, so a body measured as a C string would arrive empty. The 0xff
    // at index 1 is not valid UTF-8 and would show up any conversion to text.
    std::string bytes(3000, '\0');
    bytes[1] = '\xff';
    const HttpRequestPtr request = Http::Put(peer.Url("/echo"), bytes);
    RunUntilDone(*request);
    EXPECT_EQ(request->Text(), "stored 3000");
    const Peer::Seen seen = peer.Last();
    EXPECT_EQ(seen.method, "PUT");
    EXPECT_EQ(seen.body, bytes);
    // No content type was given to Put, so this is the default for a body of bytes.
    EXPECT_EQ(seen.contentType, "application/octet-stream");
}

TEST_F(CurlHttpTransportTest, NotFoundIsAnErrorText) {
    const HttpRequestPtr request = Http::Get(peer.Url("/missing"));
    RunUntilDone(*request);
    EXPECT_EQ(request->Status(), 404);
    // An answer with an error status fills both: Error() carries the status and Text() still holds
    // the body that came with it.
    EXPECT_EQ(request->Error(), "HTTP 404");
    EXPECT_EQ(request->Text(), "not here");
}

TEST_F(CurlHttpTransportTest, RefusedConnectionIsAnError) {
    std::string url;
    {
        // The peer lives only for this block. Afterwards its port is closed, while the copied
        // address still names it, so the connection is refused.
        Peer gone;
        url = gone.Url("/text");
    }
    const HttpRequestPtr request = Http::Get(url);
    RunUntilDone(*request);
    EXPECT_FALSE(request->Succeeded());
    // No HTTP answer ever came, so there is no status to report and the error text is the only
    // sign of the cause.
    EXPECT_EQ(request->Status(), 0);
    EXPECT_FALSE(request->Error().empty());
}

// A loopback port whose connections the system accepts and nobody ever answers, as a hung gateway.
class SilentPort {
public:
    SilentPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Port 0 asks the system for a free one; getsockname below writes the chosen port back
        // into this address.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        // The steps run in order and stop at the first failure, which leaves port_ at 0. The test
        // asserts on that before it uses the port.
        const bool listening =
            socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(socket_, 8) == 0 && ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        if (listening) port_ = ntohs(address.sin_port);
    }
    ~SilentPort() {
        if (socket_ >= 0) ::close(socket_);
    }
    int port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

TEST_F(CurlHttpTransportTest, AGatewayThatNeverAnswersHoldsNoFrameAndTimesOut) {
    SilentPort gateway;
    ASSERT_NE(gateway.port(), 0);
    const HttpRequestPtr request = Http::Put(fmt::format("http://127.0.0.1:{}/plom/log/put", gateway.port()), "lines");
    // Five seconds at 30 frames a second are 150 frames; the loop allows 180, so the timeout has a
    // simulated second to spare.
    request->SetTimeout(5);
    const auto began = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration slowest{};
    // Simulated seconds go by a frame at a time; each frame is timed in real time.
    for (int frame = 0; frame < 6 * 30 && !request->IsDone(); ++frame) {
        const auto start = std::chrono::steady_clock::now();
        Engine::Frame(1.0 / 30, 0, 0, 0);
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "No answer within 5 seconds");
    // A transport that waited for the peer would take the five seconds in real time, or curl's own longer ones.
    EXPECT_LT(slowest, std::chrono::seconds(1));
    // Five simulated seconds passing in under four real ones shows that the timeout counts frame
    // time and not the clock on the wall.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(4));
}

TEST_F(CurlHttpTransportTest, RefusesOtherSchemesAndHeaderBreaks) {
    const HttpRequestPtr file = Http::Get("file:///etc/hostname");
    RunUntilDone(*file);
    EXPECT_FALSE(file->Succeeded());
    EXPECT_TRUE(file->Text().empty());

    auto injected = std::make_shared<HttpRequest>(HttpMethod::Get, peer.Url("/text"));
    // The line break would end this header and begin a second one. The address itself is good, so
    // the failure has to come from the header value.
    injected->SetHeader("appId", "1\r\nX-Evil: 1");
    RunUntilDone(*Http::Send(injected));
    EXPECT_FALSE(injected->Succeeded());
}

}  // namespace
}  // namespace mw

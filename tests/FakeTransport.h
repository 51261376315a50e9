#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransport.h"

namespace mw::test {

/// A network in memory whose peer behaves as the test says at the moment of each request: it answers with a status
/// and a body, fails as a peer that is down does, or never answers at all. Answers are collected in the next frame.
class FakeTransport : public HttpTransport {
public:
    struct Peer {
        enum class Kind { Answers, IsDown, Hangs } kind = Kind::Answers;
        int status = 200;
        std::string body;
    };
    struct Log {
        std::vector<std::string> bodies;    // of every request sent, in order
        std::vector<std::string> accepted;  // of those answered with a status of 2xx
        std::vector<std::uint64_t> cancelled;
        Peer peer;
    };

    explicit FakeTransport(Log& log) : log_(log) {}

    void Start(std::uint64_t id, const HttpRequest& request) override {
        log_.bodies.push_back(request.Body());
        switch (log_.peer.kind) {
            case Peer::Kind::Answers:
                if (log_.peer.status >= 200 && log_.peer.status < 300) log_.accepted.push_back(request.Body());
                return results_.push_back({id, log_.peer.status, log_.peer.body, {}});
            case Peer::Kind::IsDown: return results_.push_back({id, 0, {}, "Could not connect to server"});
            case Peer::Kind::Hangs: return;
        }
    }
    void Collect(std::vector<Result>& finished) override {
        finished.insert(finished.end(), results_.begin(), results_.end());
        results_.clear();
    }
    void Cancel(std::uint64_t id) override { log_.cancelled.push_back(id); }

    /// An answer for `id` that comes after all, as from a peer that was only slow.
    void AnswerLate(std::uint64_t id, int status) { results_.push_back({id, status, "late", {}}); }

private:
    Log& log_;
    std::vector<Result> results_;
};

}  // namespace mw::test

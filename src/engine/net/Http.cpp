/*
 * Tracks each request in a table from sending until its listeners run. `Send` enters the request
 * and starts it on the transport, or marks the entry as failed; `Update` collects answers, fails
 * what has waited too long and then finishes the entries sent in earlier frames. Failures found
 * here take the same road as real answers, so callers hear of both from `Update`. The shared state
 * has no lock, so the calls belong on one thread.
 */
#include "engine/net/Http.h"

#include <cstdint>
#include <exception>
#include <map>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpTransport.h"

namespace mw {
namespace {

struct InFlight {
    HttpRequestPtr request;
    std::int64_t sentInFrame = 0;
    double sentAt = 0;  // real seconds since start-up
    // Set when the result is final, from the transport or from `Fail`; the entry may still wait
    // for a later frame to be handed back.
    bool finished = false;
    HttpTransport::Result result;
};

struct State {
    std::unique_ptr<HttpTransport> transport;
    // Ids are not reused, so a late result for a request already handed back matches no entry
    // instead of somebody else's.
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, InFlight> inFlight;  // by id, which is the order of sending
    // A member only so that its storage is reused from frame to frame.
    std::vector<HttpTransport::Result> collected;
};

State& state() {
    static State s;
    return s;
}

// Called on unfinished entries only, so the result's status is still 0 and its body empty.
void Fail(InFlight& entry, std::string error) {
    entry.finished = true;
    entry.result.error = std::move(error);
}

// Only a status of 2xx is a success to the caller, though the transport saw an answer: the transports follow
// redirects themselves, so a 3xx that reaches here is one that led nowhere, and the peer did not take the request.
std::string ErrorOf(const HttpTransport::Result& result) {
    // The transport's own reason comes first. Otherwise 204 gives an empty string, which means
    // success, 404 gives "HTTP 404" and 0 gives "No answer".
    if (!result.error.empty()) return result.error;
    if (result.status == 0) return "No answer";
    if (result.status < 200 || result.status >= 300) return fmt::format("HTTP {}", result.status);
    return {};
}

}  // namespace

HttpRequestPtr Http::Get(std::string url) {
    return Send(std::make_shared<HttpRequest>(HttpMethod::Get, std::move(url)));
}

HttpRequestPtr Http::Post(std::string url, std::string body, std::string contentType) {
    return Send(
        std::make_shared<HttpRequest>(HttpMethod::Post, std::move(url), std::move(body), std::move(contentType)));
}

HttpRequestPtr Http::PostForm(std::string url, std::string_view text) {
    return Post(std::move(url), Escape(text), "application/x-www-form-urlencoded");
}

HttpRequestPtr Http::Put(std::string url, std::string bytes, std::string contentType) {
    return Send(
        std::make_shared<HttpRequest>(HttpMethod::Put, std::move(url), std::move(bytes), std::move(contentType)));
}

HttpRequestPtr Http::Send(HttpRequestPtr request) {
    if (!request) throw std::invalid_argument("Http::Send without a request");
    State& s = state();
    const std::uint64_t id = s.nextId++;
    InFlight& entry = s.inFlight[id];
    // The table's share keeps the request alive for the transport, which gets a mere reference,
    // even if the caller drops its own.
    entry.request = request;
    entry.sentInFrame = Time::frameCount();
    entry.sentAt = Time::realtimeSinceStartup();
    if (request->Url().empty()) {
        Fail(entry, "No address to send to");
    } else if (!s.transport) {
        Fail(entry, "No network on this host");
    } else {
        try {
            // A transport that throws here becomes a failed entry, so the caller still gets its
            // request back and learns of the failure through it.
            s.transport->Start(id, *request);
        } catch (const std::exception& e) {
            Fail(entry, e.what());
        }
    }
    return request;
}

void Http::Update() {
    State& s = state();
    const std::int64_t frame = Time::frameCount();
    if (s.transport) {
        s.collected.clear();
        s.transport->Collect(s.collected);
        for (HttpTransport::Result& result : s.collected) {
            const auto entry = s.inFlight.find(result.id);
            // The request may have timed out and been handed back already; its late answer is
            // dropped.
            if (entry == s.inFlight.end()) continue;
            entry->second.finished = true;
            entry->second.result = std::move(result);
        }
    }
    // Answers that came are taken first, so that one which arrived during a long pause is not failed.
    const double now = Time::realtimeSinceStartup();
    for (auto& [id, entry] : s.inFlight) {
        // The timeout is read anew at each update, so changing it while waiting takes effect. Sent
        // at second 100 with a timeout of 60, a request fails at the first update at or after 160.
        if (entry.finished || now - entry.sentAt < entry.request->Timeout()) continue;
        Fail(entry, fmt::format("No answer within {} seconds", entry.request->Timeout()));
        if (s.transport) s.transport->Cancel(id);
    }
    // Listeners may send more requests, so the ones handed back leave the table before any listener runs.
    std::vector<InFlight> ready;
    for (auto it = s.inFlight.begin(); it != s.inFlight.end();) {
        // A request that failed inside `Send` in frame 7 is finished already, but stays until
        // frame 8, so that the caller has time to add listeners.
        if (!it->second.finished || it->second.sentInFrame >= frame) {
            ++it;
            continue;
        }
        ready.push_back(std::move(it->second));
        it = s.inFlight.erase(it);
    }
    for (InFlight& entry : ready) {
        // Worked out before the result's strings are moved away below. An error status still
        // passes its body on.
        std::string error = ErrorOf(entry.result);
        if (!error.empty()) Log::Debug("Http {} failed: {}", entry.request->Url(), error);
        entry.request->Finish(entry.result.status, std::move(entry.result.response), std::move(error));
    }
}

void Http::SetTransport(std::unique_ptr<HttpTransport> transport) {
    State& s = state();
    for (auto& [id, entry] : s.inFlight) {
        // Entries already finished keep their result and are handed back as usual.
        if (!entry.finished) Fail(entry, "The network was replaced");
    }
    s.transport = std::move(transport);
}

int Http::Pending() { return static_cast<int>(state().inFlight.size()); }

std::string Http::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Plain `char` may be signed; without the cast, bytes from 0x80 up would turn negative and
        // index outside `kHex`.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (plain) {
            out += c;
            continue;
        }
        // The high four bits come first: a space, 0x20, becomes "%20", and the two bytes C3 A9 of
        // an accented e become "%C3%A9".
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    return out;
}

}  // namespace mw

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
    bool finished = false;
    HttpTransport::Result result;
};

struct State {
    std::unique_ptr<HttpTransport> transport;
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, InFlight> inFlight;  // by id, which is the order of sending
    std::vector<HttpTransport::Result> collected;
};

State& state() {
    static State s;
    return s;
}

void Fail(InFlight& entry, std::string error) {
    entry.finished = true;
    entry.result.error = std::move(error);
}

// A status of 400 or more is a failure to the caller, though the transport saw an answer.
std::string ErrorOf(const HttpTransport::Result& result) {
    if (!result.error.empty()) return result.error;
    if (result.status >= 400) return fmt::format("HTTP {}", result.status);
    if (result.status == 0) return "No answer";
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
    entry.request = request;
    entry.sentInFrame = Time::frameCount();
    if (request->Url().empty()) {
        Fail(entry, "No address to send to");
    } else if (!s.transport) {
        Fail(entry, "No network on this host");
    } else {
        try {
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
            if (entry == s.inFlight.end()) continue;
            entry->second.finished = true;
            entry->second.result = std::move(result);
        }
    }
    // Listeners may send more requests, so the ones handed back leave the table before any listener runs.
    std::vector<InFlight> ready;
    for (auto it = s.inFlight.begin(); it != s.inFlight.end();) {
        if (!it->second.finished || it->second.sentInFrame >= frame) {
            ++it;
            continue;
        }
        ready.push_back(std::move(it->second));
        it = s.inFlight.erase(it);
    }
    for (InFlight& entry : ready) {
        std::string error = ErrorOf(entry.result);
        if (!error.empty()) Log::Debug("Http {} failed: {}", entry.request->Url(), error);
        entry.request->Finish(entry.result.status, std::move(entry.result.response), std::move(error));
    }
}

void Http::SetTransport(std::unique_ptr<HttpTransport> transport) {
    State& s = state();
    for (auto& [id, entry] : s.inFlight) {
        if (!entry.finished) Fail(entry, "The network was replaced");
    }
    s.transport = std::move(transport);
}

bool Http::HasTransport() { return state().transport != nullptr; }

int Http::Pending() { return static_cast<int>(state().inFlight.size()); }

std::string Http::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (plain) {
            out += c;
            continue;
        }
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    return out;
}

}  // namespace mw

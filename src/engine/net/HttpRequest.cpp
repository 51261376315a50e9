/*
 * Holds what is to be sent and, after `Finish`, the outcome. Listeners added before that wait in a
 * list and run in the order they were added; later ones run at once on the stored result.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace mw {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    // Folds ASCII letters only, whatever the locale, so "content-type" matches "Content-Type".
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

HttpRequest::HttpRequest(HttpMethod method, std::string url, std::string body, std::string contentType)
    : method_(method), url_(std::move(url)), body_(std::move(body)) {
    if (!contentType.empty()) headers_.emplace_back("Content-Type", std::move(contentType));
}

HttpRequest& HttpRequest::SetHeader(std::string name, std::string value) {
    const auto same = std::ranges::find_if(headers_, [&](const Header& h) { return SameName(h.first, name); });
    if (same != headers_.end()) {
        same->second = std::move(value);
    } else {
        headers_.emplace_back(std::move(name), std::move(value));
    }
    return *this;
}

void HttpRequest::OnDone(Listener listener) {
    if (!listener) return;
    if (!done_) return listeners_.push_back(std::move(listener));
    listener(*this);
}

void HttpRequest::Finish(int status, std::string response, std::string error) {
    // All results are stored before any listener runs, and a listener that calls `OnDone` itself
    // has the new one run at once.
    done_ = true;
    status_ = status;
    response_ = std::move(response);
    error_ = std::move(error);
    // Taking the list out also releases the listeners afterwards, along with any pointer to this
    // request that they captured.
    const auto listeners = std::exchange(listeners_, {});
    for (const Listener& listener : listeners) {
        // One listener's exception is logged and does not keep the others from running.
        try {
            listener(*this);
        } catch (const std::exception& e) {
            Log::Error("HttpRequest {}: {}", url_, e.what());
        }
    }
}

}  // namespace mw

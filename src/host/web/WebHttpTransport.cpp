/*
 * Runs each request as one asynchronous fetch. Start files a Transfer under the request's id and
 * launches the fetch; OnDone turns the outcome into a Result, queues it in done_ and drops the
 * Transfer; Collect hands the queue to the caller. An id is therefore in transfers_ while its
 * fetch runs and in done_ once it has ended.
 */
#include "host/web/WebHttpTransport.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include <emscripten/fetch.h>
#include <fmt/format.h>

#include "engine/net/HttpRequest.h"

namespace mw {
namespace {

constexpr const char* kMethods[] = {"GET", "POST", "PUT"};

// A line break would end the header early and let the rest pass as another one. Throwing here
// happens before the transfer is filed, so nothing is left behind.
void CheckHeaderPart(const std::string& part) {
    if (part.find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument(fmt::format("A request header holds a line break: {:?}", part));
    }
}

}  // namespace

// Owns all that the fetch points to, so it must stay at one address until the fetch ends; the map
// holds it by pointer for that reason.
struct WebHttpTransport::Transfer {
    WebHttpTransport* owner = nullptr;
    std::uint64_t id = 0;
    std::string body;
    std::vector<std::string> headerTexts;
    std::vector<const char*> headers;  // name, value, ..., null: what the fetch attributes point at
    emscripten_fetch_t* fetch = nullptr;
};

WebHttpTransport::WebHttpTransport() = default;

WebHttpTransport::~WebHttpTransport() {
    // Closing aborts a fetch in flight, and its callbacks no longer come.
    for (auto& [id, transfer] : transfers_) {
        if (transfer->fetch) emscripten_fetch_close(transfer->fetch);
    }
}

void WebHttpTransport::Start(std::uint64_t id, const HttpRequest& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->owner = this;
    transfer->id = id;
    transfer->body = request.Body();
    for (const auto& [name, value] : request.Headers()) {
        CheckHeaderPart(name);
        CheckHeaderPart(value);
        transfer->headerTexts.push_back(name);
        transfer->headerTexts.push_back(value);
    }
    // Pointers are taken only once all texts are in: a growing vector moves its strings, and short
    // ones keep their characters inside themselves.
    for (const std::string& text : transfer->headerTexts) transfer->headers.push_back(text.c_str());
    transfer->headers.push_back(nullptr);

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    // The method's number is the index, so kMethods must keep the order of HttpMethod.
    std::strcpy(attributes.requestMethod, kMethods[static_cast<int>(request.Method())]);
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.requestHeaders = transfer->headers.data();
    if (request.Method() != HttpMethod::Get) {
        attributes.requestData = transfer->body.data();
        attributes.requestDataSize = transfer->body.size();
    }
    attributes.userData = transfer.get();
    attributes.onsuccess = &WebHttpTransport::OnDone;
    attributes.onerror = &WebHttpTransport::OnDone;
    // The browser may fail a request before the call returns, so the transfer is filed first.
    transfers_.emplace(id, std::move(transfer));
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, request.Url().c_str());
    // Looked up afresh, because the local pointer was moved from and OnDone may already have
    // erased the entry.
    const auto filed = transfers_.find(id);
    if (filed == transfers_.end()) return;
    if (!fetch) {
        transfers_.erase(filed);
        throw std::runtime_error("The browser refused the request");
    }
    filed->second->fetch = fetch;
}

// Serves success and failure alike, so an answer such as 404 arrives as a result with its status
// and body; only status 0 sets an error text.
void WebHttpTransport::OnDone(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    WebHttpTransport& self = *transfer->owner;
    // Copied out, since the erase below destroys the transfer that holds it.
    const std::uint64_t id = transfer->id;
    Result result{.id = id, .status = fetch->status};
    if (fetch->status == 0) {
        // The browser tells scripts nothing more about a refused connection, a failed name or a blocked address.
        result.error = fetch->statusText[0] ? fetch->statusText : "The request could not reach its server";
    } else if (fetch->data && fetch->numBytes > 0) {
        result.response.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    self.done_.push_back(std::move(result));
    self.transfers_.erase(id);  // the transfer goes with it
    emscripten_fetch_close(fetch);
}

void WebHttpTransport::Collect(std::vector<Result>& finished) {
    for (Result& result : done_) finished.push_back(std::move(result));
    done_.clear();
}

}  // namespace mw

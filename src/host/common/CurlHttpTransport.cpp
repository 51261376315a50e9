/*
 * Runs each request as a libcurl easy handle inside one multi handle. Start sets up the handle and
 * a Transfer that holds the buffers libcurl writes to, then queues it; the data moves when Collect
 * drives the multi handle. Collect turns finished transfers into results, for success and failure
 * alike. Release ends a request in every case: finished, cancelled, failed to start, or still open
 * when the transport is destroyed.
 */
#include "host/common/CurlHttpTransport.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/net/HttpRequest.h"

namespace mw {
namespace {

struct Transfer {
    std::uint64_t id = 0;
    std::string response;
    // Starts zeroed, so an empty first character means libcurl left no message of its own.
    std::array<char, CURL_ERROR_SIZE> error{};
    curl_slist* headers = nullptr;
};

// libcurl may call this many times for one response. Returning another number than it passed in
// would make it abort the transfer.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* transfer) {
    static_cast<Transfer*>(transfer)->response.append(data, size * count);
    return size * count;
}

// A line break in a header would let a value smuggle in headers or a second request of its own.
void CheckHeaderPart(const std::string& part) {
    if (part.find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument(fmt::format("A request header holds a line break: {:?}", part));
    }
}

void Check(CURLcode code) {
    if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
}

}  // namespace

struct CurlHttpTransport::Impl {
    CURLM* multi = nullptr;
    // libcurl holds pointers into each Transfer. A map's elements stay where they are while others
    // come and go; a container that moves them would leave those pointers dangling.
    std::map<CURL*, Transfer> transfers;

    // Destroys the Transfer, so no reference to it may be used afterwards. It also serves a handle
    // that Start could not add, for which the removal does nothing.
    void Release(CURL* easy) {
        const auto it = transfers.find(easy);
        if (it != transfers.end()) {
            curl_slist_free_all(it->second.headers);
            transfers.erase(it);
        }
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    void Configure(CURL* easy, Transfer& transfer, const HttpRequest& request) {
        Check(curl_easy_setopt(easy, CURLOPT_URL, request.Url().c_str()));
        Check(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
        Check(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
        Check(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L));
        Check(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L));
        Check(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
        Check(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
        Check(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
        Check(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 20L));
        // A stalled download fails instead of hanging; a slow but moving one may take as long as it needs.
        Check(curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L));
        Check(curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 30L));
        Check(curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""));
        Check(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append));
        Check(curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer));
        Check(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error.data()));

        // Waiting for "100 Continue" before a body only costs a round trip.
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
        for (const auto& [name, value] : request.Headers()) {
            CheckHeaderPart(name);
            CheckHeaderPart(value);
            transfer.headers = curl_slist_append(transfer.headers, fmt::format("{}: {}", name, value).c_str());
        }
        // libcurl does not copy the list, so it must live as long as the transfer. The Transfer
        // holds it from the first entry on, so Release frees it even when a header check throws
        // halfway.
        Check(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers));

        if (request.Method() == HttpMethod::Get) return Check(curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L));
        const std::string& body = request.Body();
        // The size has to come before the body: libcurl then copies exactly that many bytes, where
        // it would otherwise stop at the first zero byte.
        Check(curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size())));
        Check(curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.data()));
        // A PUT is set up as a POST with another method name, so both send their body the same
        // way.
        if (request.Method() == HttpMethod::Put) Check(curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT"));
    }
};

CurlHttpTransport::CurlHttpTransport() : impl_(std::make_unique<Impl>()) {
    // Runs once per process. The code is kept, so after a failure every later transport throws
    // here as well.
    static const CURLcode global = curl_global_init(CURL_GLOBAL_DEFAULT);
    Check(global);
    impl_->multi = curl_multi_init();
    if (!impl_->multi) throw std::runtime_error("libcurl could not start");
}

CurlHttpTransport::~CurlHttpTransport() {
    while (!impl_->transfers.empty()) impl_->Release(impl_->transfers.begin()->first);
    // Comes last because the easy handles must be out of the multi handle first.
    curl_multi_cleanup(impl_->multi);
}

// Throws when the request cannot be set up, and then leaves nothing behind. No result will follow
// for that id.
void CurlHttpTransport::Start(std::uint64_t id, const HttpRequest& request) {
    CURL* easy = curl_easy_init();
    if (!easy) throw std::runtime_error("libcurl could not make a request");
    Transfer& transfer = impl_->transfers[easy];
    transfer.id = id;
    try {
        impl_->Configure(easy, transfer, request);
        const CURLMcode added = curl_multi_add_handle(impl_->multi, easy);
        if (added != CURLM_OK) throw std::runtime_error(curl_multi_strerror(added));
    } catch (...) {
        impl_->Release(easy);
        throw;
    }
}

void CurlHttpTransport::Collect(std::vector<Result>& finished) {
    int running = 0;
    // Does what can be done without waiting and returns, so it has to be called again and again
    // until the transfers end.
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        Transfer& transfer = impl_->transfers.at(easy);
        Result result{.id = transfer.id};
        // This means the exchange completed, not that the server agreed: a 404 lands here too,
        // with its status and body. `error` is for transfers that broke down.
        if (message->data.result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            result.status = static_cast<int>(status);
            result.response = std::move(transfer.response);
        } else {
            result.error = transfer.error[0] ? transfer.error.data() : curl_easy_strerror(message->data.result);
        }
        finished.push_back(std::move(result));
        // Must follow the last use of `message` and `transfer`, since removing the handle
        // invalidates both.
        impl_->Release(easy);
    }
}

// A cancelled request delivers no result. An id that is unknown or already collected is ignored.
void CurlHttpTransport::Cancel(std::uint64_t id) {
    const auto it = std::ranges::find_if(impl_->transfers, [id](const auto& entry) { return entry.second.id == id; });
    if (it != impl_->transfers.end()) impl_->Release(it->first);
}

// Returns early on activity but delivers no results; Collect still has to follow. With no
// transfers open it waits out the whole timeout.
void CurlHttpTransport::Wait(std::chrono::milliseconds timeout) {
    curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(timeout.count()), nullptr);
}

}  // namespace mw

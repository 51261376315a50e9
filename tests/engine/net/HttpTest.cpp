/*
 * Drives the Http functions with substitute transports, frame by frame, so no network is needed. A
 * test installs a transport, sends requests and runs frames; results reach requests and their
 * listeners during a frame, not inside the call that sends. InstantTransport has its answer ready
 * as soon as a request starts, while FakeTransport is used for a peer that hangs and answers late.
 * Transport and engine are shared by the process, so the fixture resets both after each of its
 * tests.
 */
#include <gtest/gtest.h>

#include "FakeTransport.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/net/HttpTransport.h"
#include "engine/scene/Routine.h"

namespace mw {
namespace {

// Answers every request at once with the status and body the test chose, as a peer on a fast network would.
class InstantTransport : public HttpTransport {
public:
    // Holds copies instead of a pointer to the request, so a test can still inspect what was sent
    // once the request is gone.
    struct Sent {
        std::string url;
        HttpMethod method;
        std::string body;
        std::vector<HttpRequest::Header> headers;
    };

    // The list is held by reference and must outlive the transport. It belongs to the fixture
    // because the transport itself is handed over to Http.
    InstantTransport(std::vector<Sent>& sent, int status, std::string answer)
        : sent_(sent), status_(status), answer_(std::move(answer)) {}
    // Only queues the result. It stays here until the next Collect, which is why even an instant
    // answer needs a frame.
    void Start(std::uint64_t id, const HttpRequest& request) override {
        sent_.push_back({request.Url(), request.Method(), request.Body(), request.Headers()});
        results_.push_back({id, status_, answer_, {}});
    }
    // Appends, so results already in the list are kept, and then clears its own queue so that none
    // is delivered twice.
    void Collect(std::vector<Result>& finished) override {
        finished.insert(finished.end(), results_.begin(), results_.end());
        results_.clear();
    }

private:
    std::vector<Sent>& sent_;
    int status_;
    std::string answer_;
    std::vector<Result> results_;
};

class HttpTest : public testing::Test {
protected:
    // May be called repeatedly within a test: the transport is replaced each time, but all of them
    // record into the same list.
    void Answer(int status, std::string body) {
        Http::SetTransport(std::make_unique<InstantTransport>(sent, status, std::move(body)));
    }
    void TearDown() override {
        // The transport refers to the fixture's list, so it has to go before the fixture is
        // destroyed.
        Http::SetTransport(nullptr);
        Engine::Reset();
    }
    // Each frame advances time by a thirtieth of a second, so a timeout of 2 seconds falls at
    // about 60 frames.
    static void NextFrame() { Engine::Frame(1.0 / 30, 0, 0, 0); }

    std::vector<InstantTransport::Sent> sent;
};

TEST_F(HttpTest, AnswersArriveInTheNextFrameAtTheEarliest) {
    Answer(200, "hello");
    NextFrame();
    const HttpRequestPtr request = Http::Get("http://peer/a");
    HttpRequestPtr followUp;
    // The listener sends while answers are being handed out, and the transport has the new answer
    // ready at once. If results were collected again after the listeners had run, the follow-up
    // would finish within the same frame.
    request->OnDone([&](const HttpRequest&) { followUp = Http::Get("http://peer/b"); });
    EXPECT_FALSE(request->IsDone());

    NextFrame();
    ASSERT_TRUE(request->Succeeded());
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Text(), "hello");
    ASSERT_TRUE(followUp);
    EXPECT_FALSE(followUp->IsDone()) << "a request sent by a listener came back in the same frame";

    NextFrame();
    EXPECT_TRUE(followUp->Succeeded());
    EXPECT_EQ(Http::Pending(), 0);
}

TEST_F(HttpTest, StatusFromFourHundredIsAnErrorThatKeepsTheBody) {
    Answer(404, R"({"reason":"gone"})");
    const HttpRequestPtr request = Http::Get("http://peer/missing");
    NextFrame();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Status(), 404);
    EXPECT_EQ(request->Error(), "HTTP 404");
    EXPECT_EQ(request->Text(), R"({"reason":"gone"})");
}

TEST_F(HttpTest, OnlyAStatusOfTwoHundredAndSomethingIsASuccess) {
    // Only 200 to 299 leave the error empty. 302 shows that a redirect is not taken for a success,
    // 101 and 999 that codes far below and above are not either.
    const struct {
        int status;
        const char* error;
    } cases[] = {{200, ""},         {204, ""},         {299, ""},        {101, "HTTP 101"},
                 {302, "HTTP 302"}, {500, "HTTP 500"}, {999, "HTTP 999"}};
    for (const auto& c : cases) {
        Answer(c.status, "<html>");
        const HttpRequestPtr request = Http::Get("http://peer/");
        NextFrame();
        EXPECT_TRUE(request->IsDone()) << c.status;
        EXPECT_EQ(request->Error(), c.error) << c.status;
        EXPECT_EQ(request->Succeeded(), std::string_view(c.error).empty()) << c.status;
    }
}

TEST_F(HttpTest, APeerThatNeverAnswersFailsTheRequestAtItsTimeoutAndALateAnswerIsDropped) {
    test::FakeTransport::Log log{.peer = {.kind = test::FakeTransport::Peer::Kind::Hangs}};
    auto owned = std::make_unique<test::FakeTransport>(log);
    // Taken before ownership moves to Http, because the test still has to make the transport
    // answer late. It stays valid while that transport is installed.
    test::FakeTransport& transport = *owned;
    Http::SetTransport(std::move(owned));
    const HttpRequestPtr request = Http::Put("http://gateway/log", "lines");
    request->SetTimeout(2);
    const HttpRequestPtr patient = Http::Get("http://gateway/slow");
    int calls = 0;
    request->OnDone([&](const HttpRequest&) { ++calls; });

    for (int frame = 0; frame < 58; ++frame) NextFrame();  // just short of 2 seconds
    EXPECT_FALSE(request->IsDone());
    // Now 62 frames have passed, about 2.07 seconds, which is just over the limit.
    for (int frame = 0; frame < 4; ++frame) NextFrame();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "No answer within 2 seconds");
    EXPECT_EQ(calls, 1);
    // The timeout also cancels the request at the transport, and only this one: the patient
    // request is not in the list.
    ASSERT_EQ(log.cancelled.size(), 1u);
    EXPECT_FALSE(patient->IsDone()) << "the default timeout is longer";

    // The id no longer belongs to a waiting request, so the answer must neither call the listener
    // again nor turn the failure into a success.
    transport.AnswerLate(log.cancelled[0], 200);
    NextFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(request->Succeeded());
    // The patient request is the one still open.
    EXPECT_EQ(Http::Pending(), 1);
}

TEST_F(HttpTest, AnAnswerThatCameDuringALongPauseIsHandedBackNotTimedOut) {
    Answer(200, "meanwhile");
    const HttpRequestPtr request = Http::Get("http://peer/");
    // A single frame as long as ten default timeouts. The answer was ready before it began, so
    // results have to be collected before timeouts are checked; the other way round the request
    // would fail.
    Engine::Frame(10 * HttpRequest::kDefaultTimeout, 0, 0, 0);
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->Text(), "meanwhile");
}

TEST_F(HttpTest, RequestsThatCannotBeSentFailInTheNextFrame) {
    Answer(200, "");
    const HttpRequestPtr noAddress = Http::Post("", "{}");
    int calls = 0;
    // The listener is attached after Post has returned. It is still called because the failure is
    // held back until the next frame, like an answer.
    noAddress->OnDone([&](const HttpRequest&) { ++calls; });
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(noAddress->IsDone());
    NextFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(noAddress->Succeeded());
    EXPECT_FALSE(noAddress->Error().empty());

    Http::SetTransport(nullptr);
    const HttpRequestPtr offline = Http::Get("http://peer/");
    NextFrame();
    EXPECT_TRUE(offline->IsDone());
    // Status 0 tells a request that got no HTTP answer from one that was answered with an error
    // code.
    EXPECT_EQ(offline->Status(), 0);
    EXPECT_FALSE(offline->Error().empty());
}

TEST_F(HttpTest, MethodsBodiesAndHeadersReachTheTransport) {
    Answer(201, "");
    // The length is given because a string made from the bare literal would end at its leading
    // zero byte.
    Http::Put("http://peer/put", std::string("\0\xff", 2));
    Http::PostForm("http://peer/form", R"([{"a":1}])");
    auto custom = std::make_shared<HttpRequest>(HttpMethod::Post, "http://peer/json", "{}", "application/json");
    custom->SetHeader("appId", "1").SetHeader("content-type", "text/plain");
    Http::Send(custom);

    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].method, HttpMethod::Put);
    EXPECT_EQ(sent[0].body, std::string("\0\xff", 2));
    // The whole JSON text is percent-encoded: "[" becomes %5B and the quote %22, while the letter
    // and the digit stay.
    EXPECT_EQ(sent[1].body, "%5B%7B%22a%22%3A1%7D%5D");
    EXPECT_EQ(sent[1].headers,
              (std::vector<HttpRequest::Header>{{"Content-Type", "application/x-www-form-urlencoded"}}));
    // Header names are matched without regard to case: "content-type" replaces the value set by
    // the constructor, and the entry keeps its first spelling and its place.
    EXPECT_EQ(sent[2].headers, (std::vector<HttpRequest::Header>{{"Content-Type", "text/plain"}, {"appId", "1"}}));
}

// The address is taken by value and the request is a local, so both live in the coroutine's frame
// across the wait. The output string is a reference and must outlive the routine.
Routine Fetch(std::string url, std::string& seen) {
    const HttpRequestPtr request = Http::Get(std::move(url));
    co_await *request;
    seen = request->Text();
}

TEST_F(HttpTest, ARoutineWaitsForItsRequest) {
    Answer(200, "answer");
    // Kept in a variable so that the owner is still alive when the frame resumes the routine.
    const auto owner = std::make_shared<bool>(true);
    std::string seen = "none";
    Routines::Start(Fetch("http://peer/", seen), owner);
    EXPECT_EQ(seen, "none");
    NextFrame();
    EXPECT_EQ(seen, "answer");
}

TEST(HttpEscape, KeepsUnreservedCharactersAndEscapesEveryOtherByte) {
    // A space becomes %20 and not "+", and a literal "+" becomes %2B. Text is escaped byte by
    // byte, so the two UTF-8 bytes of an accented letter give two escapes.
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {{"", ""},
                 {"Az09-_.~", "Az09-_.~"},
                 {"a b&c=d/e?f", "a%20b%26c%3Dd%2Fe%3Ff"},
                 {"+%", "%2B%25"},
                 {"\xc3\xa9", "%C3%A9"}};
    for (const auto& c : cases) EXPECT_EQ(Http::Escape(c.text), c.escaped) << c.text;
}

}  // namespace
}  // namespace mw

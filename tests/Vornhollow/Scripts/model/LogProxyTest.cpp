/*
 * Follows log lines from ServerLog into the waiting list, from there into the batch being sent,
 * and out as one PUT per batch. A failed batch returns to the front of the waiting list, so order
 * is kept across failures and restarts. The fixture sets the clock, gives the shared proxy a live
 * scene component and loads records through the real file path. The upload tests first use a local
 * server and then a simulated network, in which the test advances frames and time itself.
 */
#include "FakeTransport.h"
#include "Vornhollow/LoopbackPeer.h"
#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "engine/core/Random.h"
#include "engine/core/Records.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {
namespace {

constexpr int kNow = 1700000000;

// Has no behaviour; the proxy's root just has to be a component of a live scene object.
class Root : public mw::Component {};

class LogProxyTest : public SaveStoreTest {
protected:
    LogProxyTest() {
        // The reset comes before the root is created, since it clears the scene in which the root
        // lives.
        mw::Engine::Reset();
        mw::Time::Reset(kNow);
        log.root = mw::Ref<mw::Component>(&mw::GameObject::Create("root").AddComponent<Root>());
    }
    ~LogProxyTest() override { mw::Engine::Reset(); }

    // Goes through the file store instead of assigning the record, so the steps of a real load
    // apply, such as taking back lines that were being sent.
    void Read(const LogData& record) {
        files_->WriteText(LogProxy::SAVE_FILE, mw::ToJson(record));
        log.ReadData();
    }
    const std::vector<std::string>& Waiting() const { return log.ldata->newMsg; }

    LogProxy& log = LogProxy::instance();
};

TEST_F(LogProxyTest, LinesCarrySessionUserCounterTimeAndBalancesUnescaped) {
    Read({.userId = 42, .msgCounter = 0, .sessionCounter = 3});
    log.ServerLog({.hc = 5, .sc = 12345678.0f, .ic = 2.5f}, "setup;1.0/Linux");
    log.ServerLog("pausebuilding", 1);
    log.ServerLog("close_popup", "Shop>;x", "120");
    log.ServerLog("abtests", std::vector<int>{1, 2, 3});
    // A line holds session, user, counter, time, soft, hard and third balance, name and values.
    // 12345678 is written with seven significant digits as 1.234568E+07. Text is not escaped, so
    // the semicolon in "Shop>;x" looks like a field break, and a list spreads over several fields.
    EXPECT_EQ(Waiting(), (std::vector<std::string>{
                             "<s3;42;0;1700000000;1.234568E+07;5;2.5;setup;1.0/Linux>",
                             "<s3;42;1;1700000000;0;0;0;pausebuilding;1>",
                             "<s3;42;2;1700000000;0;0;0;close_popup;Shop>;x;120>",
                             "<s3;42;3;1700000000;0;0;0;abtests;1;2;3>",
                         }));
    EXPECT_TRUE(log.dirty);
}

TEST_F(LogProxyTest, PastAThousandWaitingLinesTheLastBecomesAMarkerAndTheCounterStops) {
    Read({.userId = 7});
    // The loop includes the limit itself, which makes 1001 lines with counters 0 to 1000.
    for (int i = 0; i <= LogProxy::MAX_WAITING_LINES; ++i) log.ServerLog("leveluprent", i);
    ASSERT_EQ(Waiting().size(), 1001u);
    EXPECT_EQ(log.ldata->msgCounter, 1001);
    mw::Time::Reset(kNow + 5);
    log.ServerLog("leveluprent", 9999);
    log.ServerLog("leveluprent", 9998);
    EXPECT_EQ(Waiting().size(), 1001u);
    EXPECT_EQ(log.ldata->msgCounter, 1001);
    EXPECT_EQ(Waiting().back(), "<s0;7;1001;1700000005;0;0;0;MAXREACHED>");
    EXPECT_EQ(Waiting()[999], "<s0;7;999;1700000000;0;0;0;leveluprent;999>");
}

TEST_F(LogProxyTest, NothingIsLoggedInDebugBuildsOrTheEditor) {
    Read({.userId = 7});
    LogProxy::DEBUG_VERSION = true;
    log.ServerLog("boot", 1);
    // The flags are static, so leaving one set would silence the tests that run later.
    LogProxy::DEBUG_VERSION = false;
    LogProxy::IN_EDITOR = true;
    log.ServerLog("boot", 1);
    LogProxy::IN_EDITOR = false;
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(LogProxyTest, AFreshRecordDrawsAUserIdAndAStartKeepsLinesThatWereInFlight) {
    mw::Random::Shared().Seed(5);
    // No file exists yet, so the load makes a new record with a drawn user id and the present time
    // as setup time, and marks it for saving.
    log.ReadData();
    const int userId = log.GetLogUserId();
    EXPECT_GE(userId, 1);
    EXPECT_EQ(log.ldata->setupTimestamp, kNow);
    EXPECT_TRUE(log.dirty);
    log.SaveDataImmediately();
    EXPECT_FALSE(log.dirty);

    // Two lines were being sent when the record was saved, so their arrival is unknown. They go in
    // front of the waiting line, which gives a, b, c.
    Read({.userId = 9, .newMsg = {"<c>"}, .sendingMsg = {"<a>", "<b>"}, .setupTimestamp = 100});
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"<a>", "<b>", "<c>"}));
    EXPECT_TRUE(log.ldata->sendingMsg.empty());
    // An existing setup time is kept and not replaced by the present.
    EXPECT_EQ(log.ldata->setupTimestamp, 100);
}

TEST_F(LogProxyTest, CountersSavedAtTheTopOfTheirRangeStayThere) {
    // The largest int. Counting on from here would overflow, so the counters have to stop.
    constexpr int kTop = 2147483647;
    Read({.userId = 1, .msgCounter = kTop, .saveGameCounter = kTop, .sessionCounter = kTop});
    log.ServerLog("boot", 1);
    log.IncrementSessionCounter();
    EXPECT_EQ(log.NextSaveGameCounter(), kTop);
    EXPECT_EQ(log.ldata->msgCounter, kTop);
    EXPECT_EQ(log.ldata->sessionCounter, kTop);
    // The line itself is still logged; just its counter no longer grows.
    EXPECT_EQ(Waiting().size(), 1u);
}

TEST_F(LogProxyTest, AnUnreadableFileIsKeptAsideAndAFailedWriteLeavesTheModelDirty) {
    files_->WriteText(LogProxy::SAVE_FILE, "{\"userId\":");
    log.ReadData();
    // The unreadable text is copied aside before a new record takes its place, so nothing the
    // player had is lost.
    EXPECT_EQ(files_->Aside("damaged", LogProxy::SAVE_FILE), "{\"userId\":");
    EXPECT_GE(log.GetLogUserId(), 1);

    files_->SetFailingWrites(true);
    log.SaveDataImmediately();
    EXPECT_TRUE(log.dirty);
    // A failed write leaves the old content on disk. With the model still dirty, a later save
    // tries again.
    EXPECT_EQ(File(LogProxy::SAVE_FILE), "{\"userId\":");
    files_->SetFailingWrites(false);
    log.SaveDataImmediately();
    EXPECT_FALSE(log.dirty);
    LogData saved;
    ASSERT_TRUE(mw::FromJson(File(LogProxy::SAVE_FILE), saved));
    EXPECT_EQ(saved.userId, log.GetLogUserId());
}

TEST_F(LogProxyTest, TheFileWritesItsFieldsInOrder) {
    // C++ wants these initialisers in declaration order, so the expected text also shows that the
    // file follows the declaration.
    Read({.userId = 1,
          .msgCounter = 2,
          .newMsg = {"<x>"},
          .saveGameCounter = 3,
          .setupTimestamp = 4,
          .sessionCounter = 5,
          .daysLogged = 6});
    log.SaveDataImmediately();
    EXPECT_EQ(File(LogProxy::SAVE_FILE),
              "{\"userId\":1,\"msgCounter\":2,\"newMsg\":[\"<x>\"],\"sendingMsg\":[],\"saveGameCounter\":3,"
              "\"setupTimestamp\":4,\"sessionCounter\":5,\"daysLogged\":6}");
}

TEST_F(LogProxyTest, DaysPlayedAreReportedOnceEachWhenTheyGrow) {
    Read({.userId = 1, .setupTimestamp = kNow});
    struct Step {
        int hoursLater;
        int reported;
    };
    // Whole days since setup are compared with the last number reported. 23 hours is day 0 and 40
    // hours is still day 1, so both give -1. 121 hours is day 5, reported once without days 2 to
    // 4.
    for (const auto& [hours, reported] : {Step{23, -1}, Step{30, 1}, Step{40, -1}, Step{5 * 24 + 1, 5}}) {
        mw::Time::Reset(kNow + hours * 3600.0);
        EXPECT_EQ(log.LogDaysPlayed(), reported) << hours;
    }
    EXPECT_EQ(log.ldata->daysLogged, 5);
}

TEST_F(LogProxyTest, UploadAttemptsComeEveryFlushCountPlusOneTicks) {
    Read({.userId = 1});
    log.uploadUrl.clear();  // nothing is sent, so the flush counter stays 0
    log.ServerLog("boot", 1);
    for (int tick = 0; tick < 5; ++tick) {
        log.OnTick();
        // With the flush counter at 0 there is no pause, so each tick makes an attempt.
        EXPECT_EQ(log.nextFlushTick, 0);
    }
    EXPECT_EQ(Waiting().size(), 1u);
    log.flushCounter = 3;
    log.OnTick();
    // The attempt sets a pause of 3 ticks, so the next one comes on the fourth.
    EXPECT_EQ(log.nextFlushTick, 3);
    log.flushCounter = 25;
    log.nextFlushTick = 0;
    log.OnTick();
    // The pause is capped at 10 ticks, however many uploads have gone before.
    EXPECT_EQ(log.nextFlushTick, 10);
}

// Sends over real HTTP to a server on this machine, which records the requests it sees.
class LogUploadTest : public LogProxyTest {
protected:
    LoopbackPeer peer;
};

TEST_F(LogUploadTest, ABatchIsOnePutOfTheLinesJoinedByNewlines) {
    peer.Serve("/plom/log/put", 200);
    peer.Start();
    log.uploadUrl = peer.Url("/plom/log/put");
    Read({.userId = 1});
    log.ServerLog("setup", "x");
    log.ServerLog("boot", 12);
    log.FlushMessages();
    EXPECT_TRUE(log.isSending);
    // Starting an upload moves the lines out of the waiting list, so lines logged meanwhile cannot
    // slip into the batch on its way.
    EXPECT_TRUE(Waiting().empty());
    log.ServerLog("fps", 30, 1);
    log.FlushMessages();  // one upload at a time
    peer.RunUntil([&] { return !log.isSending; }, kNow);

    const auto seen = peer.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "PUT");
    // Newlines stand between the lines and not after the last one.
    EXPECT_EQ(seen[0].body, "<s0;1;0;1700000000;0;0;0;setup;x>\n<s0;1;1;1700000000;0;0;0;boot;12>");
    EXPECT_EQ(Waiting(), std::vector<std::string>{"<s0;1;2;1700000000;0;0;0;fps;30;1>"});
    EXPECT_TRUE(log.ldata->sendingMsg.empty());
    EXPECT_EQ(log.flushCounter, 1);
}

TEST_F(LogUploadTest, AFailedBatchGoesBackInFrontAndTheNextAttemptComes31TicksLater) {
    peer.Serve("/plom/log/put", 503);
    peer.Start();
    log.uploadUrl = peer.Url("/plom/log/put");
    Read({.userId = 1});
    log.ServerLog("first", 1);
    log.ServerLog("second", 2);
    log.OnTick();
    EXPECT_TRUE(log.isSending);
    log.ServerLog("third", 3);
    peer.RunUntil([&] { return !log.isSending; }, kNow);

    // The failed batch is put back before the line that was logged during the upload.
    ASSERT_EQ(Waiting().size(), 3u);
    EXPECT_NE(Waiting()[0].find("first;1"), std::string::npos);
    EXPECT_NE(Waiting()[1].find("second;2"), std::string::npos);
    EXPECT_NE(Waiting()[2].find("third;3"), std::string::npos);
    EXPECT_EQ(std::ranges::count(problems, std::string("LogProxy no connection")), 1);
    int ticks = 0;
    // The bound ends the loop if no further attempt comes, so the test fails instead of hanging.
    while (!log.isSending && ticks < 100) {
        log.OnTick();
        ++ticks;
    }
    // Thirty ticks pass without an attempt, and the next one starts the upload.
    EXPECT_EQ(ticks, 31);
}

// The gateway as a fake network in simulated time: a frame and a game tick per thirtieth of a second.
class LogGatewayTest : public LogProxyTest {
protected:
    using Peer = mw::test::FakeTransport::Peer;

    LogGatewayTest() { mw::Http::SetTransport(std::make_unique<mw::test::FakeTransport>(network)); }
    // The transport is shared by the whole process and writes into `network`. It is removed here,
    // before that member is destroyed.
    ~LogGatewayTest() override { mw::Http::SetTransport(nullptr); }

    void Play(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            ++frames;
            // The frame count runs on between calls, so the simulated time does not jump back when
            // a test plays several stretches.
            mw::Engine::Frame(1.0 / 30, kNow + frames / 30.0, 0, 0);
            log.OnTick();
        }
    }
    std::vector<std::string> Accepted() const {
        std::vector<std::string> lines;
        for (const std::string& body : network.accepted) {
            // The bound is inclusive so that the last line, which has no newline after it, is
            // taken too. For it, find gives npos, which min turns into the body size; start then
            // lies past the end and the loop stops.
            for (std::size_t start = 0; start <= body.size();) {
                const std::size_t end = std::min(body.find('\n', start), body.size());
                lines.push_back(body.substr(start, end - start));
                start = end + 1;
            }
        }
        return lines;
    }

    mw::test::FakeTransport::Log network;
    int frames = 0;
};

// However the gateway fails, the game plays on, tries again, and once the gateway is back it has every line, once
// and in order: the lines of the failed uploads and those written meanwhile.
TEST_F(LogGatewayTest, WhateverTheGatewayDoesEveryLineArrivesOnceAndInOrder) {
    const struct {
        const char* name;
        Peer peer;
    } outages[] = {
        {"down", {.kind = Peer::Kind::IsDown}},
        {"500", {.status = 500, .body = "Internal Server Error"}},
        {"a redirect that leads nowhere", {.status = 302, .body = "<html>moved</html>"}},
        {"no status", {.status = 0, .body = "\x01\x02rubbish"}},
        {"never answers", {.kind = Peer::Kind::Hangs}},
    };
    for (const auto& outage : outages) {
        SCOPED_TRACE(outage.name);
        network = {};
        // The proxy is shared between the outages, so an upload or a pause left from the previous
        // one is cleared. Otherwise the first attempt could come too late for the check after one
        // second.
        log.isSending = false;
        log.flushCounter = 0;
        log.nextFlushTick = 0;
        Read({.userId = 1});
        log.uploadUrl = "http://gateway/plom/log/put";
        network.peer = outage.peer;

        std::vector<std::string> written;
        for (int i = 0; i < 3; ++i) log.ServerLog("before", i);
        Play(1);
        EXPECT_FALSE(network.bodies.empty()) << "an upload was tried";
        for (int i = 0; i < 3; ++i) {
            log.ServerLog("during", i);
            // Three stretches of two thirds make two whole timeouts, so an upload that gets no
            // answer is given up while lines are still being written.
            Play(2 * mw::HttpRequest::kDefaultTimeout / 3);
        }
        EXPECT_TRUE(network.accepted.empty());
        EXPECT_EQ(frames % 30, 0) << "every frame ran";

        // A default peer answers normally again.
        network.peer = {};
        // Long enough for an upload still hanging to time out, for the pause after a failure to
        // pass and for the lines to be sent.
        Play(3 * mw::HttpRequest::kDefaultTimeout);
        EXPECT_FALSE(log.isSending);
        EXPECT_TRUE(Waiting().empty());
        const auto lines = Accepted();
        // Six lines were written, three before and three during the outage. The exact count rules
        // out duplicates, and the loop below checks the order.
        ASSERT_EQ(lines.size(), 6u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(lines[i].find("before;" + std::to_string(i)), std::string::npos) << lines[i];
            EXPECT_NE(lines[i + 3].find("during;" + std::to_string(i)), std::string::npos) << lines[i + 3];
        }
    }
}

}  // namespace
}  // namespace Vornhollow

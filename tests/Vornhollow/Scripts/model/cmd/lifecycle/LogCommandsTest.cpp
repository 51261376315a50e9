/*
 * Runs the log commands against the LogProxy singleton and reads what they queued back from
 * ldata->newMsg. The fixture loads a small save with user id 3 and sets the clock to 1000, so a
 * whole line is predictable and can be compared once. The other checks go through Messages, which
 * cuts a line down to its action and data. Within a case the queue keeps growing, so the expected
 * counts and indexes build on the lines queued before.
 */
#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/LogPopupCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/LogStreetElementProgressCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/SendHistoryLogsCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "engine/core/Time.h"

namespace Vornhollow {
namespace {

class LogCommandsTest : public SaveStoreTest {
protected:
    LogCommandsTest() {
        mw::Time::Reset(1000);
        files_->WriteText(LogProxy::SAVE_FILE, "{\"userId\":3}");
        log.ReadData();
    }
    // The action and data of each waiting line, without the stamp and balances.
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& line : log.ldata->newMsg) {
            std::size_t at = 0;
            // Seven fields end in a semicolon before the action: in
            // "<s0;3;0;1000;0;0;0;leveluprent>" the seventh find leaves at on the l of
            // leveluprent. The line must hold at least seven, because npos + 1 wraps to 0 and the
            // search would start over.
            for (int field = 0; field < 7; ++field) at = line.find(';', at) + 1;
            messages.push_back(line.substr(at, line.size() - at - 1));
        }
        return messages;
    }
    LogProxy& log = LogProxy::instance();
};

TEST_F(LogCommandsTest, EachOverloadJoinsTheActionAndItsDataBySemicolons) {
    ServerLogCmd().Run("leveluprent");
    ServerLogCmd().Run("buyextension", "Pool");
    ServerLogCmd().Run("popuphistory", "video", "A,B");
    ServerLogCmd().Run("unlockdistrict", 4);
    ServerLogCmd().Run("fps", 30, 2);
    // An empty list adds neither data nor a trailing semicolon.
    ServerLogCmd().Run("abtests", std::vector<int>{});
    EXPECT_EQ(Messages(), (std::vector<std::string>{"leveluprent", "buyextension;Pool", "popuphistory;video;A,B",
                                                    "unlockdistrict;4", "fps;30;2", "abtests"}));
    EXPECT_EQ(log.ldata->newMsg[0], "<s0;3;0;1000;0;0;0;leveluprent>");
}

TEST_F(LogCommandsTest, PopupHistoryKeepsTheLastElevenAndIsSentOnce) {
    for (int i = 0; i < 15; ++i) LogPopupCmd().Run("P" + std::to_string(i), true);
    // An empty name is neither logged nor remembered: of P0 to P14 the last eleven start at P4,
    // and one more entry would have pushed that out.
    LogPopupCmd().Run("", true);
    ASSERT_EQ(log.openPopupHistory.size(), 11u);
    EXPECT_EQ(log.openPopupHistory.front(), "P4");
    EXPECT_EQ(Messages().size(), 15u);
    EXPECT_EQ(Messages().front(), "open_popup;P0");

    SendHistoryLogsCmd().RunIap();
    // The purchase line has emptied the history, so this one is still sent, but with nothing after
    // its last semicolon.
    SendHistoryLogsCmd().RunVid();
    const auto messages = Messages();
    EXPECT_EQ(messages[15], "popuphistory;purchase;P4,P5,P6,P7,P8,P9,P10,P11,P12,P13,P14");
    EXPECT_EQ(messages[16], "popuphistory;video;");
}

TEST_F(LogCommandsTest, StreetElementProgressIsLoggedInStepsAndPendingCountsOnLeaving) {
    LogStreetElementProgressCmd progress;
    // Counts 1 to 10 are logged one by one; 11 and 12 stay pending until the city goes to the
    // background.
    for (int n = 1; n <= 12; ++n) progress.Record(0, n);
    EXPECT_EQ(Messages().size(), 10u);
    EXPECT_EQ(Messages().back(), "streetelementprogress;0;10");
    progress.RunOnCityBackground();
    EXPECT_EQ(Messages().back(), "streetelementprogress;0;12");
    progress.RunOnCityBackground();
    EXPECT_EQ(Messages().size(), 11u);

    progress.Record(1, 3);  // another city: steps of five from the start
    progress.Record(1, 5);
    // 55 is a multiple of five yet logs nothing, while 60 does: the step is wider by then.
    progress.Record(1, 55);
    progress.Record(1, 60);
    progress.Record(2, 7);  // leaving city 1 with nothing pending
    progress.Record(3, 1);  // leaving city 2 with 7 pending
    const auto messages = Messages();
    // The first eleven messages belong to city 0. City 3 adds none, as its count of 1 is still
    // pending.
    EXPECT_EQ(std::vector<std::string>(messages.begin() + 11, messages.end()),
              (std::vector<std::string>{"streetelementprogress;1;5", "streetelementprogress;1;60",
                                        "streetelementprogress;2;7"}));
}

}  // namespace
}  // namespace Vornhollow

/*
 * Feeds RewardLedger with screen labels and payments by hand and checks the fault it reports, or
 * that it reports none. A ledger first looks at the labels on screen, is then told of the
 * payments, and throws from Settle when a payment does not answer what was announced. Videos add a
 * second source of announcements, told to the ledger between the look and the payment. What was
 * paid also outlives a ledger through a file, which the restart test writes with Keep and loads
 * with Read.
 */
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "host/drive/RewardLedger.h"

namespace mw {
namespace {

using Vornhollow::Currency;
using Vornhollow::RewardPayment;

constexpr std::string_view kDistrictCash =
    "PopupCanvas/DistrictUnlockedPopup/Content/Frame/Body/Column/Rewards/Cash/Value";
constexpr std::string_view kDistrictGems =
    "PopupCanvas/DistrictUnlockedPopup/Content/Frame/Body/Column/Rewards/Gems/Value";
constexpr std::string_view kIdleCash = "PopupCanvas/CollectIdleCashPopup/Content/Frame/Body/Column/Earned/Lines/Value";
// Here the amount stands inside a sentence, as in "Double it to $1,500!", and not alone as in the
// other labels.
constexpr std::string_view kIdleDouble = "PopupCanvas/CollectIdleCashPopup/Content/Frame/Body/Column/DoubleDesc";

// The district popup as the game shows it: $200,000 and a gem, over a purse of 5,000 and 3 gems.
const std::vector<Probe::Label> kDistrictPopup = {
    {"HudCanvas/TopBar/Content/Counters/Cash/Value", "5,000"},
    {std::string(kDistrictCash), "$200,000"},
    {std::string(kDistrictGems), "1"},
};

// Shares its default source with Gem, so one district pays in two currencies under one source, and
// the ledger has to tell the two payments apart.
RewardPayment Cash(float before, float amount, float after, std::string source = "city 0 district 14") {
    return {"district", std::move(source), {Currency::SOFT, amount}, before, after};
}
RewardPayment Gem(std::string source = "city 0 district 14") {
    return {"district", std::move(source), {Currency::HARD, 1}, 3, 4};
}

// The message of the fault the ledger finds in `payments` made while `labels` showed; empty when it finds none.
std::string Fault(RewardLedger& ledger, const std::vector<Probe::Label>& labels,
                  const std::vector<RewardPayment>& payments) {
    // The look comes first because payments are held against the labels it saw. Only Settle is
    // inside the try, so an exception from Look or Paid would fail the test instead of being
    // returned as a fault. The caller's ledger keeps its state from one call to the next.
    ledger.Look(labels);
    for (const auto& payment : payments) ledger.Paid(payment);
    try {
        ledger.Settle();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(RewardLedger, APaymentMustAnswerItsScreenOnceAndGrowThePurseByItsAmount) {
    struct Case {
        const char* what;
        std::vector<Probe::Label> labels;
        std::vector<RewardPayment> payments;
        std::string fault;  // a part of the message; empty when the payments are sound
    };
    // Near 1e9 neighbouring floats lie 64 apart, so 1e9 + 200000.5 is stored as 1000200000: the
    // purse grows by 200000 though 200000.5 was paid, and that must pass. Several sound cases
    // leave the announced gem unpaid, so an announcement without a payment is no fault. In the
    // repeated payment the purse adds up (205000 + 200000 = 405000), which leaves the repetition
    // as the fault. In the last case, paying 750 also uses up the 1500 on the same screen.
    const std::vector<Case> cases = {
        {"both currencies of the district, as shown", kDistrictPopup, {Cash(5000, 200000, 205000), Gem()}, ""},
        {"a large purse rounds the sum", kDistrictPopup, {Cash(1e9f, 200000.5f, 1e9f + 200000.5f)}, ""},
        {"the whole part is what shows",
         {{std::string(kDistrictCash), "$200,000"}},
         {Cash(0, 200000.7f, 200000.7f)},
         ""},
        {"paid twice from one popup",
         kDistrictPopup,
         {Cash(5000, 200000, 205000), Cash(205000, 200000, 405000)},
         "the district reward of city 0 district 14 paid 200000 cash a second time"},
        {"more than announced",
         kDistrictPopup,
         {Cash(5000, 250000, 255000)},
         "paid 250000 cash, but its screen announced 200000"},
        {"no screen announced it", {}, {Cash(5000, 200000, 205000)}, "paid 200000 cash that no screen announced"},
        {"another screen's announcement",
         {{std::string(kIdleCash), "$200,000"}},
         {Cash(5000, 200000, 205000)},
         "that no screen announced"},
        {"the purse did not grow by it",
         kDistrictPopup,
         {Cash(5000, 200000, 5000)},
         "paid 200000 cash, but the purse went from 5000 to 5000"},
        {"the sum or its double, once",
         {{std::string(kIdleCash), "$750"}, {std::string(kIdleDouble), "Double it to $1,500!"}},
         {{"idle cash", "", {Currency::SOFT, 750}, 10, 760}, {"idle cash", "", {Currency::SOFT, 1500}, 760, 2260}},
         "the idle cash reward paid 1500 cash again from a screen that had paid it already"},
    };
    for (const auto& c : cases) {
        RewardLedger ledger;
        const std::string fault = Fault(ledger, c.labels, c.payments);
        // An empty part is found in every message, so the sound cases need an exact comparison
        // with the empty string.
        if (c.fault.empty()) {
            EXPECT_EQ(fault, "") << c.what;
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
        }
    }
}

TEST(RewardLedger, ARewardPaidInOneRunIsRefusedInTheNextAndIdleCashComesAgain) {
    const auto file = test::TestFolder("reward-ledger") / "monkey-rewards.txt";
    std::filesystem::create_directories(file.parent_path());
    // A file left by an earlier run of this test would have the first district payment refused.
    std::filesystem::remove(file);
    const std::vector<Probe::Label> idle = {{std::string(kIdleCash), "$80"}};
    const RewardPayment idlePay{"idle cash", "", {Currency::SOFT, 80}, 0, 80};
    {
        RewardLedger first = RewardLedger::Read(file);  // none yet
        EXPECT_EQ(Fault(first, kDistrictPopup, {Cash(5000, 200000, 205000), Gem()}), "");
        EXPECT_EQ(Fault(first, idle, {idlePay}), "");
        EXPECT_EQ(Fault(first, idle, {idlePay}),
                  "the idle cash reward paid 80 cash again from a screen that had paid it already")
            << "while the popup stays";
        first.Look({});  // it closes
        EXPECT_EQ(Fault(first, idle, {idlePay}), "") << "the next popup pays again";
        // The district counts twice, for its cash and its gem, and idle cash twice, for its two
        // popups; the refused payment is left out, which makes 2 + 2 = 4.
        EXPECT_EQ(first.CheckedText(), "4 rewards checked (district 2, idle cash 2)");
        first.Keep(file);
    }
    RewardLedger next = RewardLedger::Read(file);
    // Idle cash has an empty source and may come again after a restart, unlike a district's
    // reward.
    EXPECT_EQ(Fault(next, idle, {idlePay}), "");
    EXPECT_EQ(Fault(next, kDistrictPopup, {Cash(5000, 200000, 205000, "city 0 district 15")}), "")
        << "another district";
    // This ledger has seen no gem paid yet and the popup announces one, so the refusal can come
    // only from what the file remembers.
    EXPECT_EQ(Fault(next, kDistrictPopup, {Gem()}),
              "the district reward of city 0 district 14 paid 1 gems again: a run before the restart was paid it");
    // Keeping must carry over the entries that were read along with the new one, since the last
    // ledger is expected to refuse both districts.
    next.Keep(file);
    RewardLedger last = RewardLedger::Read(file);
    EXPECT_NE(Fault(last, kDistrictPopup, {Cash(5000, 200000, 205000, "city 0 district 15")}), "")
        << "the second run's reward is kept beside the first run's";
    EXPECT_NE(Fault(last, kDistrictPopup, {Gem()}), "") << "and the first run's stays";
}

// The idle cash popup showed $750 when its video was asked for; the video then ends one way or another.
TEST(RewardLedger, AVideoPaysOnceInTheAmountItsScreenShowedAndOnlyWhenItRewarded) {
    const std::vector<Probe::Label> idle = {{std::string(kIdleCash), "$750"}};
    // The purse starts at 760 because the popup's own 750 went into a purse of 10 before; the
    // video pays the same sum once more.
    const RewardPayment doubled{"Video Double Income", "", {Currency::SOFT, 750}, 760, 1510};
    const RewardPayment gem{"Video Santa", "", {Currency::HARD, 1}, 3, 4};
    struct Case {
        const char* what;
        const char* placement;  // none: no video was shown
        bool pays;
        std::vector<RewardPayment> payments;
        std::string fault;  // a part of the message; empty when the payments are sound
    };
    // A video's reward is matched to its placement: after a Santa video, the payment for Double
    // Income is refused in the same words as with no video at all. Santa's gem passes although the
    // idle cash screen shows no gem.
    const std::vector<Case> cases = {
        {"the extra cash, as shown", "DoubleIncome", true, {doubled}, ""},
        {"a gem for Santa's video", "Santa", true, {gem}, ""},
        {"paid twice for one video",
         "DoubleIncome",
         true,
         {doubled, {"Video Double Income", "", {Currency::SOFT, 750}, 1510, 2260}},
         "a second time for one video"},
        {"a closed or failed video", "DoubleIncome", false, {doubled}, "for a video that was closed or failed"},
        {"more than the screen showed",
         "DoubleIncome",
         true,
         {{"Video Double Income", "", {Currency::SOFT, 800}, 760, 1560}},
         "but its screen announced 750"},
        {"no video at all", nullptr, true, {doubled}, "that no video earned"},
        {"another video's reward", "Santa", true, {doubled}, "that no video earned"},
    };
    for (const auto& c : cases) {
        RewardLedger ledger;
        ledger.Look(idle);
        // The look at the popup has to come before VideoShown, so that the ledger knows the 750 on
        // screen when the video is asked for. With no placement both video calls are skipped, and
        // the value of pays does not matter.
        if (c.placement) {
            ledger.VideoShown(c.placement);
            ledger.VideoEnded(c.pays);
        }
        const std::string fault = Fault(ledger, idle, c.payments);
        if (c.fault.empty()) {
            EXPECT_EQ(fault, "") << c.what;
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
        }
    }
}

}  // namespace
}  // namespace mw

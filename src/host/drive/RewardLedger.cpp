/*
 * Checks the rewards the game pays against the amounts its screens show, the videos that ran and
 * the growth of the purse. While a hook is installed, a payment first refreshes the announced
 * amounts from the labels now on screen and is then judged: video kinds against the last video
 * shown, other kinds against announcements not yet paid. The first fault found is held until
 * Settle throws it. Rewards that name a source also leave a mark, which Keep writes and Read
 * loads, so that a repeat is caught across a restart.
 */
#include "host/drive/RewardLedger.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "engine/services/StandInAdsSdk.h"

namespace mw {
namespace {

using Vornhollow::Currency;

// Where each reward screen shows what it pays, by currency. The idle cash popup offers the sum or its double.
struct Screen {
    // Compared with the kind of a payment as exact text, so both spellings must agree.
    std::string_view kind;
    Currency currency;
    // The full path of the label; Look takes no partial match.
    std::string_view label;
};
// A screen that pays in two currencies has a row for each.
constexpr Screen kScreens[] = {
    {"district", Currency::SOFT, "PopupCanvas/DistrictUnlockedPopup/Content/Frame/Body/Column/Rewards/Cash/Value"},
    {"district", Currency::HARD, "PopupCanvas/DistrictUnlockedPopup/Content/Frame/Body/Column/Rewards/Gems/Value"},
    {"quest", Currency::SOFT,
     "PopupCanvas/QuestCompletedPopup/Content/Frame/Body/Column/Orange/Rewards/Amounts/Cash/Amount"},
    {"quest", Currency::HARD,
     "PopupCanvas/QuestCompletedPopup/Content/Frame/Body/Column/Orange/Rewards/Amounts/Gems/Amount"},
    {"statue", Currency::SOFT, "StatueCanvas/StatueInfo/Content/Card/Frame/Body/Row/Collect/Reward/Value"},
    {"idle cash", Currency::SOFT, "PopupCanvas/CollectIdleCashPopup/Content/Frame/Body/Column/Earned/Lines/Value"},
    {"idle cash", Currency::SOFT, "PopupCanvas/CollectIdleCashPopup/Content/Frame/Body/Column/DoubleDesc"},
    {"city end", Currency::HARD, "OverlayCanvas/EndScreen/Content/Collect/Lines/UpperLine/Upper"},
};

// What each video pays, by the name its payment carries and the placement that asks for it; a label names the screen
// text that shows the amount, and where there is none only the currency and the once are checked.
struct VideoPay {
    std::string_view kind;
    std::string_view placement;
    Currency currency;
    // VideoShown looks this path up among the announcements, so a label given here needs a row in
    // kScreens as well.
    std::string_view label;
};
constexpr VideoPay kVideoPays[] = {
    {"Video Double Income", "DoubleIncome", Currency::SOFT,
     "PopupCanvas/CollectIdleCashPopup/Content/Frame/Body/Column/Earned/Lines/Value"},
    {"Video Quest Reward", "DoubleQuestReward", Currency::SOFT,
     "PopupCanvas/QuestCompletedPopup/Content/Frame/Body/Column/Orange/Rewards/Amounts/Cash/Amount"},
    {"Video Quest Reward", "DoubleQuestReward", Currency::HARD,
     "PopupCanvas/QuestCompletedPopup/Content/Frame/Body/Column/Orange/Rewards/Amounts/Gems/Amount"},
    {"Video Santa", "Santa", Currency::HARD, ""},
    {"Video IdleTime", "IdleTime", Currency::HARD, ""},
    {"Video DoubleCash", "DoubleCashBooster", Currency::HARD, ""},
    {"Video DoubleCash", "TutorialDoubleIncome", Currency::HARD, ""},
    {"Video Gemforvid", "gemforvid", Currency::HARD, ""},
    {"Video Jackpot", "Jackpot", Currency::HARD, ""},
    {"Video Jackpot", "Jackpot", Currency::SOFT, ""},
};

// All three must agree: a Jackpot video may pay gems and cash through its two rows, while a Santa
// video that paid cash finds no row and is reported as unearned.
const VideoPay* FindVideoPay(std::string_view kind, std::string_view placement, Currency currency) {
    for (const auto& pay : kVideoPays)
        if (pay.kind == kind && pay.placement == placement && pay.currency == currency) return &pay;
    return nullptr;
}

// Looks at the kind alone, so a video payment with the wrong placement or currency still goes to
// CheckVideo and is reported there.
bool IsVideoKind(std::string_view kind) {
    return std::ranges::any_of(kVideoPays, [&](const VideoPay& pay) { return pay.kind == kind; });
}

std::string_view CurrencyWord(Currency currency) { return currency == Currency::HARD ? "gems" : "cash"; }

// The whole number a label shows, its group marks left out ("$1,234", "50 gems"); none when it shows no digits.
std::optional<std::int64_t> ShownAmount(std::string_view text) {
    std::int64_t amount = 0;
    bool any = false;
    for (const char c : text) {
        // Digits are joined across whatever stands between them, so a label must hold a single
        // whole number: "$1,234" gives 1234, but "2 x 50" would give 250.
        if (c < '0' || c > '9') continue;
        // Leaves room for the next step whatever the digit: the largest amount let through, times
        // ten plus nine, still fits in 64 bits. A longer number counts as no amount.
        if (amount > std::numeric_limits<std::int64_t>::max() / 10 - 9) return std::nullopt;
        amount = amount * 10 + (c - '0');
        any = true;
    }
    if (!any) return std::nullopt;
    return amount;
}

// What a screen shows of an amount: the whole part.
std::int64_t Shown(float value) { return static_cast<std::int64_t>(std::floor(static_cast<double>(value))); }

std::string Named(const Vornhollow::RewardPayment& payment) {
    if (payment.source.empty()) return fmt::format("the {} reward", payment.kind);
    return fmt::format("the {} reward of {}", payment.kind, payment.source);
}

// The mark a one-time reward leaves: its source with the currency, since one reward may pay in both.
std::string PaidMark(const Vornhollow::RewardPayment& payment) {
    return fmt::format("{} {}", CurrencyWord(payment.reward.type), payment.source);
}

// The purse is a float: adding to it may round by half a step of the sum.
bool GrewBy(const Vornhollow::RewardPayment& payment) {
    const double grew = static_cast<double>(payment.after) - static_cast<double>(payment.before);
    // The gap to the next float above the new sum. Near 100 it is far below a cent, but at
    // 16,777,216 it is 2, so a payment of 1 that leaves the purse unchanged is still accepted.
    const float step = std::nextafter(payment.after, std::numeric_limits<float>::infinity()) - payment.after;
    return std::abs(grew - static_cast<double>(payment.reward.value)) <= static_cast<double>(step);
}

}  // namespace

// The callbacks refer to the ledger without owning it, so it must stay alive and in place until
// the hook is destroyed.
RewardLedger::Hook::Hook(RewardLedger*& slot, RewardLedger& ledger) : slot_(slot) {
    slot_ = &ledger;
    Vornhollow::PlayerProxy::instance().onRewardPaid = [&ledger](const Vornhollow::RewardPayment& payment) {
        // Reads the screen at the moment of payment, so that Paid compares with what shows now and
        // not with an earlier look.
        ledger.Look(Probe::labels());
        ledger.Paid(payment);
    };
    if (auto* ads = StandInAdsSdk::Find()) {
        // A video that fails after half a minute still pays, as the game has it.
        ads->SetWatcher({.shown = [&ledger](const std::string& placement) { ledger.VideoShown(placement); },
                         .ended =
                             [&ledger](StandInAdsSdk::Outcome outcome) {
                                 const bool late =
                                     Vornhollow::PlayerProxy::instance().GetSecSinceLastVideoRequestRequest() >= 30;
                                 // A failure at 29 seconds does not pay and one at 30 does; an
                                 // outcome other than these two never pays, however late.
                                 ledger.VideoEnded(outcome == StandInAdsSdk::Outcome::Rewarded ||
                                                   (outcome == StandInAdsSdk::Outcome::Failed && late));
                             }});
    }
}

RewardLedger::Hook::~Hook() {
    if (auto* ads = StandInAdsSdk::Find()) ads->SetWatcher({});
    Vornhollow::PlayerProxy::instance().onRewardPaid = nullptr;
    slot_ = nullptr;
}

RewardLedger::RewardLedger(std::set<std::string> paidBefore) : paidBefore_(std::move(paidBefore)) {}

// A file that cannot be opened yields no lines, and so a ledger with nothing paid before. Each
// line must equal the text PaidMark builds, so a change to that wording makes marks in older files
// go unrecognised.
RewardLedger RewardLedger::Read(const std::filesystem::path& file) {
    std::set<std::string> paid;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) paid.insert(line);
    return RewardLedger(std::move(paid));
}

// Writes the earlier marks along with this run's, since the file is emptied first and would
// otherwise forget the runs before.
void RewardLedger::Keep(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::trunc);
    for (const auto& marks : {paidBefore_, paid_})
        for (const auto& mark : marks) out << mark << '\n';
}

void RewardLedger::Look(const std::vector<Probe::Label>& labels) {
    std::vector<Announcement> now;
    for (const auto& label : labels) {
        for (const auto& screen : kScreens) {
            if (label.path != screen.label) continue;
            const auto amount = ShownAmount(label.text);
            if (!amount) continue;
            Announcement seen{screen.kind, screen.currency, *amount, screen.label};
            // What paid stays paid while it shows.
            const auto before = std::ranges::find_if(
                announced_, [&](const Announcement& a) { return a.label == seen.label && a.amount == seen.amount; });
            seen.paid = before != announced_.end() && before->paid;
            now.push_back(seen);
        }
    }
    // The list is replaced, not merged: a screen gone from the labels loses its paid state, and
    // the same amount may be paid again once it reappears after a look without it.
    announced_ = std::move(now);
}

// Starts a fresh record in place of the previous video's, with nothing paid yet. The amounts are
// copied from the latest look, so the check still has them if the screen closes or changes while
// the video runs.
void RewardLedger::VideoShown(const std::string& placement) {
    Video video{.placement = placement};
    for (const auto& pay : kVideoPays) {
        if (pay.placement != placement || pay.label.empty()) continue;
        const auto shown = std::ranges::find(announced_, pay.label, &Announcement::label);
        if (shown != announced_.end()) video.shown[pay.currency] = shown->amount;
    }
    video_ = std::move(video);
}

// The record stays after the end, because the payment is accepted only once the video has ended;
// it lasts until the next video is shown.
void RewardLedger::VideoEnded(bool pays) {
    if (!video_) return;
    video_->ended = true;
    video_->pays = pays;
}

std::string RewardLedger::CheckVideo(const Vornhollow::RewardPayment& payment) {
    const auto word = CurrencyWord(payment.reward.type);
    const auto amount = Shown(payment.reward.value);
    const std::string named = Named(payment);
    if (!video_ || !FindVideoPay(payment.kind, video_->placement, payment.reward.type))
        return fmt::format("{} paid {} {} that no video earned", named, amount, word);
    if (!video_->ended) return fmt::format("{} paid {} {} before its video ended", named, amount, word);
    if (!video_->pays) return fmt::format("{} paid {} {} for a video that was closed or failed", named, amount, word);
    // The insert both tests and records, so each currency passes once per video. It comes before
    // the purse and amount checks, so a payment that fails those has still used up its turn.
    if (!video_->paid.insert(payment.reward.type).second)
        return fmt::format("{} paid {} {} a second time for one video", named, amount, word);
    if (!GrewBy(payment))
        return fmt::format("{} paid {} {}, but the purse went from {:.0f} to {:.0f}", named, amount, word,
                           payment.before, payment.after);
    // Compared only when the label was on screen as the video started; otherwise the amount goes
    // unchecked.
    if (const auto shown = video_->shown.find(payment.reward.type);
        shown != video_->shown.end() && shown->second != amount)
        return fmt::format("{} paid {} {}, but its screen announced {}", named, amount, word, shown->second);
    ++checked_[payment.kind];
    return {};
}

// Check runs even when a fault is already held, to keep marks and counts up to date; only the
// first fault is kept.
void RewardLedger::Paid(const Vornhollow::RewardPayment& payment) {
    std::string fault = Check(payment);
    if (fault_.empty()) fault_ = std::move(fault);
}

// Clears the fault as it throws, so the next call passes unless a new one has come in.
void RewardLedger::Settle() {
    if (fault_.empty()) return;
    throw std::runtime_error(std::exchange(fault_, {}));
}

// The marks, paid flags and count change only after every test has passed, so a faulty payment
// leaves them as they were.
std::string RewardLedger::Check(const Vornhollow::RewardPayment& payment) {
    if (IsVideoKind(payment.kind)) return CheckVideo(payment);
    const auto word = CurrencyWord(payment.reward.type);
    const auto amount = Shown(payment.reward.value);
    const std::string named = Named(payment);
    // A reward without a source can rightly come again, so only its screen limits it.
    if (!payment.source.empty()) {
        const std::string mark = PaidMark(payment);
        if (paidBefore_.contains(mark))
            return fmt::format("{} paid {} {} again: a run before the restart was paid it", named, amount, word);
        if (paid_.contains(mark)) return fmt::format("{} paid {} {} a second time", named, amount, word);
    }
    if (!GrewBy(payment))
        return fmt::format("{} paid {} {}, but the purse went from {:.0f} to {:.0f}", named, amount, word,
                           payment.before, payment.after);
    const auto same = [&](const Announcement& a) {
        return a.kind == payment.kind && a.currency == payment.reward.type;
    };
    const auto open = [&](const Announcement& a) { return same(a) && !a.paid; };
    const auto match =
        std::ranges::find_if(announced_, [&](const Announcement& a) { return open(a) && a.amount == amount; });
    // Tells three cases apart: an unpaid announcement of another amount, a screen that has paid
    // already, and no announcement at all.
    if (match == announced_.end()) {
        if (const auto other = std::ranges::find_if(announced_, open); other != announced_.end())
            return fmt::format("{} paid {} {}, but its screen announced {}", named, amount, word, other->amount);
        if (std::ranges::any_of(announced_, same))
            return fmt::format("{} paid {} {} again from a screen that had paid it already", named, amount, word);
        return fmt::format("{} paid {} {} that no screen announced", named, amount, word);
    }
    // One screen pays each currency once, whichever of its offers was taken.
    for (auto& announcement : announced_)
        if (same(announcement)) announcement.paid = true;
    if (!payment.source.empty()) paid_.insert(PaidMark(payment));
    ++checked_[payment.kind];
    return {};
}

// Counts only payments that passed: two of kind quest and one of kind statue read "3 rewards
// checked (quest 2, statue 1)".
std::string RewardLedger::CheckedText() const {
    std::string text;
    int total = 0;
    for (const auto& [kind, count] : checked_) {
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", kind, count);
        total += count;
    }
    return text.empty() ? "no rewards checked" : fmt::format("{} rewards checked ({})", total, text);
}

}  // namespace mw

#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Vornhollow/Scripts/model/vo/RewardPayment.h"
#include "engine/scene/Probe.h"

// The account of the rewards that the monkey or the playthrough collects. Before every frame, and as each reward
// pays, it looks at what the reward screens on show announce; the game tells it of every reward it pays. Each payment
// must answer an announcement of its own screen, in currency and in the amount shown, that has not paid yet (an
// announcement pays once for as long as it stays on screen), must have grown the purse by just that much, and must name
// a reward that was not paid before, in this run or in an earlier one on the same saves. A rewarded video pays once
// for each of its currencies, only when it rewarded (or failed late), in the amount its screen showed when it was asked
// for; a closed or failed video pays nothing.
namespace mw {

class RewardLedger {
public:
    /// While it lives, hands the game's reward payments to `ledger`, each with a look at the screen as it pays (a
    /// popup may open and close within one frame), and puts the ledger in `slot` for the player's frames to look.
    class Hook {
    public:
        Hook(RewardLedger*& slot, RewardLedger& ledger);
        ~Hook();
        Hook(const Hook&) = delete;
        Hook& operator=(const Hook&) = delete;

    private:
        RewardLedger*& slot_;
    };

    /// `paidBefore`: the rewards that earlier runs on these saves were paid.
    explicit RewardLedger(std::set<std::string> paidBefore = {});
    /// The rewards paid as Keep left them; none when the file is missing.
    static RewardLedger Read(const std::filesystem::path& file);
    /// Every reward paid so far, earlier runs' too, one a line.
    void Keep(const std::filesystem::path& file) const;

    /// What the reward screens among `labels` announce now; it replaces what the last look saw.
    void Look(const std::vector<Probe::Label>& labels);
    /// A video starts for `placement`: what the screen that asked for it showed in the last look is what it may pay.
    void VideoShown(const std::string& placement);
    /// The video ended; `pays` when its outcome earns the reward.
    void VideoEnded(bool pays);
    /// A payment the game made, checked against the last look.
    void Paid(const Vornhollow::RewardPayment& payment);
    /// Throws std::runtime_error with the first fault found since the last settling.
    void Settle();

    /// The payments that passed, counted by the screen that offered them.
    std::string CheckedText() const;

private:
    struct Announcement {
        std::string_view kind;
        Vornhollow::Currency currency;
        std::int64_t amount;
        std::string_view label;
        bool paid = false;
    };
    struct Video {
        std::string placement;
        bool ended = false;
        bool pays = false;
        std::map<Vornhollow::Currency, std::int64_t> shown;
        std::set<Vornhollow::Currency> paid;
    };
    /// The fault of a payment; empty when it is sound.
    std::string Check(const Vornhollow::RewardPayment& payment);
    std::string CheckVideo(const Vornhollow::RewardPayment& payment);

    std::set<std::string> paidBefore_;
    std::set<std::string> paid_;
    std::vector<Announcement> announced_;
    std::optional<Video> video_;
    std::string fault_;
    std::map<std::string, int> checked_;
};

}  // namespace mw

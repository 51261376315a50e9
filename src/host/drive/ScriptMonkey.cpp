#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "engine/Engine.h"
#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Probe.h"
#include "host/drive/RewardLedger.h"
#include "host/drive/ScriptPlayer.h"
#include "host/shared/QuitSignal.h"

// The monkey: a seeded run of random presses, taps, drags, backs, pauses and time away, as a restless player would
// make them, and now and then a move in the running quest. After each action no failure may have been caught, neither
// purse may be below nothing, a ride must offer its way out and the running quest must still be winnable; every few
// actions it must find its way back to the city. Each reward it collects must pay what its screen announced, once (see
// RewardLedger). What the purses held at its end, and which rewards were paid, is kept in the data folder, so that the
// next run on those saves can tell whether the restart lost money or pays a reward again.
namespace mw {
namespace {

constexpr int kFinger = 1;
constexpr int kActionsBetweenHomecomings = 25;
constexpr int kHistory = 12;
constexpr std::string_view kWalletFile = "monkey-wallet.txt";
constexpr std::string_view kRewardsFile = "monkey-rewards.txt";

struct Wallet {
    int city = 0;
    double cash = 0;
    double gems = 0;
};

Wallet CurrentWallet() {
    const auto& player = Vornhollow::PlayerProxy::instance();
    return {player.GetCityIndex(), player.SoftCurrency(), player.HardCurrency()};
}

std::filesystem::path WalletPath() { return std::filesystem::path(App::dataFolder()) / kWalletFile; }
std::filesystem::path RewardsPath() { return std::filesystem::path(App::dataFolder()) / kRewardsFile; }

std::optional<Wallet> KeptWallet() {
    std::ifstream in(WalletPath());
    Wallet wallet;
    if (!(in >> wallet.city >> wallet.cash >> wallet.gems)) return std::nullopt;
    return wallet;
}

void KeepWallet(const Wallet& wallet) {
    std::ofstream(WalletPath()) << fmt::format("{} {:.0f} {:.0f}\n", wallet.city, wallet.cash, wallet.gems);
}

Vec2 AnyPoint(Random& random) {
    return {random.Range(0.0f, static_cast<float>(Screen::width() - 1)),
            random.Range(0.0f, static_cast<float>(Screen::height() - 1))};
}

// The city shows when no popup holds the screen and the HUD takes presses.
bool InTheCity() {
    if (Vornhollow::DefaultPopup::modalPopup.TryGet()) return false;
    for (const auto& item : Probe::pressables())
        if (!item.covered && item.path.starts_with("HudCanvas/")) return true;
    return false;
}

std::string Joined(const std::deque<std::string>& history) {
    std::string text;
    for (const auto& action : history) text += (text.empty() ? "" : ", ") + action;
    return text;
}

}  // namespace

void ScriptPlayer::Monkey(const ScriptStep& step) {
    RequireRunning("let the monkey loose");
    const Wallet start = CurrentWallet();
    if (const auto kept = KeptWallet(); kept && kept->city == start.city) {
        if (start.cash + 0.5 < kept->cash || start.gems + 0.5 < kept->gems)
            throw ScriptStepFailed(
                fmt::format("the restart lost money: {:.0f} cash and {:.0f} gems were {:.0f} and {:.0f}", start.cash,
                            start.gems, kept->cash, kept->gems));
    }
    RewardLedger ledger = RewardLedger::Read(RewardsPath());
    const RewardLedger::Hook hook(ledger_, ledger);
    Random random(Random::Shared().NextUInt());
    std::deque<std::string> history;
    std::set<std::string> pressed;
    for (int i = 1; i <= step.count && !QuitSignal::Received(); ++i) {
        ledger.Look(Probe::labels());
        history.push_back(MonkeyAction(random));
        if (history.back().starts_with("press ")) pressed.insert(history.back());
        if (history.size() > kHistory) history.pop_front();
        try {
            CheckFailures();
            CheckRideCanBeLeft();
            if (const std::string why = QuestPlayer::Unwinnable(); !why.empty()) throw ScriptStepFailed(why);
            ledger.Settle();
            const Wallet wallet = CurrentWallet();
            if (!std::isfinite(wallet.cash) || !std::isfinite(wallet.gems) || wallet.cash < 0 || wallet.gems < 0)
                throw ScriptStepFailed(fmt::format("the purses hold {} cash and {} gems", wallet.cash, wallet.gems));
            if (i % kActionsBetweenHomecomings == 0) LeaveToTheCity(random, Joined(history));
        } catch (const std::exception& error) {
            throw ScriptStepFailed(
                fmt::format("action {} of {} ({}): {}", i, step.count, Joined(history), error.what()));
        }
    }
    try {
        LeaveToTheCity(random, Joined(history));
    } catch (const std::exception& error) {
        throw ScriptStepFailed(fmt::format("at the end of {} actions: {}", step.count, error.what()));
    }
    KeepWallet(CurrentWallet());
    ledger.Keep(RewardsPath());
    out_ << fmt::format("monkey: {} actions, {} different presses, {}, back in the city\n", step.count, pressed.size(),
                        ledger.CheckedText());
    out_.flush();
}

std::string ScriptPlayer::PressAnything(Random& random) {
    std::vector<Probe::Pressable> open;
    for (auto& item : Probe::pressables())
        if (!item.covered && OnScreen(item.area.Center())) open.push_back(std::move(item));
    if (open.empty()) return "nothing to press";
    const auto& item = open[static_cast<std::size_t>(random.Range(0, static_cast<int>(open.size())))];
    PressAt(item.area.Center());
    return "press " + item.path;
}

std::string ScriptPlayer::MonkeyAction(Random& random) {
    if (Engine::paused()) {
        Engine::SetPaused(false, clock_.unixNow());
        return "resume";
    }
    const int roll = random.Range(0, 100);
    std::string action;
    if (roll < 50) {
        action = PressAnything(random);
    } else if (roll < 55) {
        // Now and then it does what the running quest asks, so that quests are played to their end as well.
        action = QuestPlayer(QuestHands()).Move() ? "quest move" : "no quest move";
    } else if (roll < 62) {
        // The traffic is tapped as well as the city that stands still.
        const auto figures = MovingFigures("any");
        if (figures.empty()) {
            action = "no vehicle to tap";
        } else {
            auto& figure = *figures[static_cast<std::size_t>(random.Range(0, static_cast<int>(figures.size())))];
            if (const auto place = RevealFigure(figure)) PressAt(*place);
            action = "tap vehicle " + figure.Path();
        }
    } else if (roll < 75) {
        const auto targets = Probe::worldTargets();
        if (targets.empty()) {
            action = "nothing to tap";
        } else {
            const auto& target = targets[static_cast<std::size_t>(random.Range(0, static_cast<int>(targets.size())))];
            const auto place = Probe::RevealWorld(target.path);
            Frame();
            if (place) PressAt(*place);
            action = "tap " + target.path;
        }
    } else if (roll < 82) {
        Input::KeyDown(Key::Back);
        Frame();
        action = "back";
    } else if (roll < 88) {
        const Vec2 from = AnyPoint(random);
        const Vec2 to = AnyPoint(random);
        Input::PointerDown(kFinger, from, false);
        for (int i = 1; i <= 6; ++i) {
            Frame();
            Input::PointerMove(kFinger, glm::mix(from, to, static_cast<float>(i) / 6));
        }
        Input::PointerUp(kFinger, to);
        Frame();
        action = "drag";
    } else if (roll < 93) {
        Engine::SetPaused(true, clock_.unixNow());
        clock_.Pass(random.Range(1, 30));
        if (random.Range(0, 2) == 0) Engine::SetPaused(false, clock_.unixNow());
        action = "pause";
    } else if (roll < 96) {
        const int seconds = random.Range(60, 8 * 3600);
        Engine::SetPaused(true, clock_.unixNow());
        clock_.Pass(seconds);
        Engine::SetPaused(false, clock_.unixNow());
        action = fmt::format("away {}", seconds);
    } else {
        action = "wait";
    }
    Frames(random.Range(2, 45));
    return action;
}

// Back closes whatever popup has a way out. What has none must end by itself (a camera sequence, a city loading) or
// offer a button that leads on (a reward's collect button); after a while the monkey presses one of those.
void ScriptPlayer::LeaveToTheCity(Random& random, const std::string& history) {
    constexpr int kTries = 60;
    constexpr int kPatience = 10;
    for (int i = 0; i < kTries && !QuitSignal::Received(); ++i) {
        if (Engine::paused()) Engine::SetPaused(false, clock_.unixNow());
        if (InTheCity()) return;
        if (const auto wayOut = Riding() ? RideWayOut() : std::nullopt) {
            PressAt(*wayOut);
            Frame();
            continue;
        }
        const auto* popup = Vornhollow::DefaultPopup::modalPopup.TryGet();
        const auto* cancel = popup ? popup->cancelButton.TryGet() : nullptr;
        if (cancel && cancel->activeInHierarchy()) {
            Input::KeyDown(Key::Back);
            Frame();
        } else if (i >= kPatience) {
            PressAnything(random);
        }
        Frames(static_cast<std::int64_t>(std::llround(1 / DriveClock::kFrameSeconds)));
        CheckFailures();
        if (ledger_) ledger_->Settle();
    }
    const auto* popup = Vornhollow::DefaultPopup::modalPopup.TryGet();
    throw ScriptStepFailed(fmt::format("no way back to the city from {} after {}",
                                       popup ? popup->gameObject().name() : std::string("a screen without a popup"),
                                       history));
}

}  // namespace mw

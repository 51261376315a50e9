// marrowick-drive: the real game with no window, played by a script at 30 simulated frames a second.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/services/Services.h"
#include "engine/services/StandInAdsSdk.h"
#include "host/common/PosixFileStore.h"
#include "host/drive/HeardSounds.h"
#include "host/drive/OffscreenGl.h"
#include "host/drive/ScriptParser.h"
#include "host/drive/ScriptPlayer.h"
#include "host/drive/WaitingHttpTransport.h"
#include "host/shared/HostOptions.h"
#include "host/shared/HostSetup.h"

namespace {

constexpr const char* kProgram = "marrowick-drive";
constexpr int kBadInput = 2;
// Without --seed a run still repeats.
constexpr std::uint32_t kDefaultSeed = 1;

std::optional<std::string> ReadScript(const std::string& path) {
    std::ostringstream text;
    if (path == "-") {
        text << std::cin.rdbuf();
        return std::move(text).str();
    }
    std::ifstream file(path, std::ios::binary);
    if (!file || !(text << file.rdbuf())) return std::nullopt;
    return std::move(text).str();
}

bool TakesScreenshots(const std::vector<mw::ScriptStep>& steps) {
    return std::ranges::any_of(
        steps, [](const mw::ScriptStep& step) { return step.kind == mw::ScriptStep::Kind::Screenshot; });
}

int Complain(int status, const std::string& line) {
    fmt::print(stderr, "{}: {}\n", kProgram, line);
    return status;
}

// The count of write calls lives beside the store, so that a run that ends first can say how many there were.
long writeCalls = 0;

void BreakWriteCall(std::optional<long> kill, std::optional<long> fail) {
    auto* files = dynamic_cast<mw::PosixFileStore*>(mw::Services::Get().files.TryGet());
    if (!files || (!kill && !fail)) return;
    files->SetFaultInjector([kill, fail](std::string_view) {
        ++writeCalls;
        if (writeCalls == kill) {
            std::fflush(nullptr);
            std::raise(SIGKILL);
        }
        return writeCalls == fail;
    });
}

void AnswerVideos(const std::string& outcome) {
    using Outcome = mw::StandInAdsSdk::Outcome;
    auto* ads = mw::StandInAdsSdk::Find();
    if (!ads || outcome.empty()) return;
    ads->AnswerEvery(outcome == "rewarded" ? Outcome::Rewarded
                     : outcome == "failed" ? Outcome::Failed
                                           : Outcome::Closed);
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed =
        mw::ParseHostOptions(mw::HostKind::Script, kProgram, mw::ArgumentsOf(argc, argv), mw::ScriptParser::Usage());
    if (!parsed.options) {
        fmt::print(parsed.status == 0 ? stdout : stderr, "{}", parsed.message);
        if (parsed.status != 0) fmt::print(stderr, "\n");
        return parsed.status;
    }
    const auto& options = *parsed.options;

    // The whole script is read and checked before anything starts, so a bad one touches no save.
    const std::string scriptName = options.script == "-" ? "standard input" : options.script;
    const auto text = ReadScript(options.script);
    if (!text) return Complain(kBadInput, "cannot read the script " + scriptName);
    const auto script = mw::ScriptParser::Parse(*text);
    if (script.error)
        return Complain(kBadInput,
                        fmt::format("{} line {}: {}", scriptName, script.error->line, script.error->message));

    mw::DataLock lock;
    try {
        lock = mw::HostSetup::Apply(options, kDefaultSeed);
    } catch (const std::exception& error) {
        return Complain(1, error.what());
    }
    BreakWriteCall(options.killAtWrite, options.failAtWrite);
    AnswerVideos(options.video);

    // Only a script that takes a picture gets a drawing context: with a software driver, making one costs more time
    // and memory than starting the game.
    std::unique_ptr<mw::OffscreenGl> gl;
    std::string noDrawing;
    if (TakesScreenshots(script.steps)) {
        try {
            gl = std::make_unique<mw::OffscreenGl>(options.width, options.height);
        } catch (const std::exception& error) {
            noDrawing = error.what();
            mw::Log::Info("No drawing, so no screenshots: {}", noDrawing);
        }
    }

    // A scripted run is silent, but keeps account of what would be heard.
    auto sounds = std::make_unique<mw::HeardSounds>();
    const mw::HeardSounds* heard = sounds.get();
    mw::Audio::SetDevice(std::move(sounds));
    mw::Http::SetTransport(std::make_unique<mw::WaitingHttpTransport>());
    mw::HostSetup::StartGame(gl != nullptr);
    mw::ScriptPlayer player({options.clock, options.width, options.height, gl.get(), noDrawing, heard}, std::cout);
    const auto ending = player.Play(script.steps);
    if (ending == mw::ScriptPlayer::Ending::Crash) {
        // Ends as a killed process would: no quit notice, no clean-up, only what is already on disk survives.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    mw::HostSetup::StopGame();  // while the drawing context still exists
    mw::Http::SetTransport(nullptr);
    mw::Audio::SetDevice(nullptr);
    if (ending == mw::ScriptPlayer::Ending::Failed)
        return Complain(1, fmt::format("{} {}", scriptName, player.failure()));
    mw::Log::Info("Frames played: {}", player.framesRun());
    if (options.killAtWrite || options.failAtWrite)
        fmt::print("{}: the run made {} write calls\n", kProgram, writeCalls);
    return 0;
}

#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// Runs of the script host itself, side by side, for tests of what it leaves in its data folder.
namespace mw::test {

namespace fs = std::filesystem;

/// The saved cities that the play tests start from.
inline fs::path PlaySaves() { return MARROWICK_PLAY_SAVES; }

inline std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteWhole(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// A fresh copy of `from` at `to`.
inline void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

/// One run of marrowick-drive; its output and errors go to `log`.
struct DriveRun {
    std::vector<std::string> arguments;
    fs::path log;
    pid_t pid = -1;
    int status = 0;

    void Start() {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        std::vector<std::string> all{MARROWICK_DRIVE};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        argv.reserve(all.size() + 1);
        for (std::string& argument : all) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(error, 0) << "cannot start " << argv[0];
    }
    void Wait() {
        if (pid <= 0) return;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        pid = -1;
    }
    bool Killed() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
    bool Succeeded() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    std::string Output() const { return ReadWhole(log); }
    /// Runs it to its end, given a write call to break that it never reaches, and gives the write calls it made; 0,
    /// with a test failure, when it failed or did not say.
    int WriteCalls() {
        Start();
        Wait();
        const std::string said = Output();
        std::smatch made;
        if (Succeeded() && std::regex_search(said, made, std::regex("made ([0-9]+) write calls")))
            return std::stoi(made[1]);
        ADD_FAILURE() << "no count of write calls: " << said;
        return 0;
    }
};

/// Runs them all, a few at a time, and waits for every one.
inline void RunAll(std::vector<DriveRun>& runs, std::size_t atOnce = 4) {
    for (std::size_t first = 0; first < runs.size(); first += atOnce) {
        const std::size_t end = std::min(runs.size(), first + atOnce);
        for (std::size_t i = first; i < end; ++i) runs[i].Start();
        for (std::size_t i = first; i < end; ++i) runs[i].Wait();
    }
}

}  // namespace mw::test

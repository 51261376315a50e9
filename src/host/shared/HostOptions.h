#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line of the two desktop programs. The window and the script host share most options; the script host
// adds those that make a run repeatable. Parsing prints nothing and never exits, so the caller decides both.
namespace mw {

enum class HostKind { Window, Script };

struct HostOptions {
    std::string dataDir;     // empty: the player's default data folder
    std::string configFile;  // empty: the default settings file
    std::string language;
    bool verbose = false;

    // The script host's own.
    std::string script;  // "-" reads standard input
    std::optional<std::uint32_t> seed;
    std::optional<double> clock;  // the wall clock at the first frame, in Unix seconds
    int width = 720;
    int height = 1280;
    bool editor = false;
    // Ends the process with SIGKILL just before this system call of file writing (counted from 1), as a crash or a
    // power cut would; or makes that one call fail, as a full disk would: for tests of what either leaves on disk.
    std::optional<long> killAtWrite;
    std::optional<long> failAtWrite;
    // How every rewarded video ends at once: "rewarded", "failed" or "closed"; empty lets each play.
    std::string video;
};

struct ParsedOptions {
    /// Empty when the program should end at once with `status`, after printing `message`.
    std::optional<HostOptions> options;
    int status = 0;
    /// Help or version text for standard output when `status` is 0, else one line for standard error.
    std::string message;
};

/// `arguments` excludes the program's own name; `program` names it in help and errors, which end with `footer`.
ParsedOptions ParseHostOptions(HostKind kind, const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& footer = {});

/// The program's arguments after its name.
std::vector<std::string> ArgumentsOf(int argc, char** argv);

}  // namespace mw

/*
 * Starts the desktop's opener for an address that passes IsOpenable and keeps the child's process
 * id, so that the next Open, or the destructor, can collect the child once it has ended.
 */
#include "host/common/XdgUrlOpener.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"

extern char** environ;

namespace mw {

XdgUrlOpener::~XdgUrlOpener() { Reap(); }

void XdgUrlOpener::Reap() {
    // With WNOHANG, waitpid returns 0 while the child still runs, so those stay listed; an ended
    // child and a failed call both drop out.
    std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool XdgUrlOpener::Open(std::string_view url) {
    Reap();
    if (!IsOpenable(url)) {
        Log::Warning("refusing to open the address \"{}\"", url);
        return false;
    }
    std::string program = "xdg-open";
    std::string address(url);
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, arguments, environ);
    if (error != 0) {
        Log::Warning("cannot start xdg-open: {}", std::error_code(error, std::generic_category()).message());
        return false;
    }
    running_.push_back(pid);
    return true;
}

}  // namespace mw

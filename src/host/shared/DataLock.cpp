/*
 * Takes an exclusive flock on a file inside the data folder and keeps the descriptor as the sign
 * of ownership. The lock belongs to the open file, not to the file's presence, so a leftover
 * marrowick.lock blocks nobody. Closing the descriptor gives the lock up; moves hand it on so that
 * one object closes it.
 */
#include "host/shared/DataLock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace mw {
namespace {

std::runtime_error Problem(const std::string& what, const std::string& folder, int error) {
    return std::runtime_error(what + " " + folder + ": " + std::strerror(error));
}

}  // namespace

DataLock DataLock::Acquire(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot make the data folder " + folder + ": " + error.message());
    if (::access(folder.c_str(), W_OK) != 0) throw Problem("cannot write to the data folder", folder, errno);

    const std::string path = (std::filesystem::path(folder) / "marrowick.lock").string();
    // O_CLOEXEC keeps the descriptor out of programs started by exec, which would otherwise go on
    // holding the lock after this process ends.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw Problem("cannot write to the data folder", folder, errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return DataLock(fd);

    // Saved first, because close may overwrite errno.
    const int reason = errno;
    ::close(fd);
    if (reason == EWOULDBLOCK)
        throw std::runtime_error("Marrowick is already running on the data folder " + folder +
                                 "; close it first, or start with another --data-dir");
    throw Problem("cannot lock the data folder", folder, reason);
}

// The source is left at -1, so its destructor closes nothing.
DataLock::DataLock(DataLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataLock& DataLock::operator=(DataLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataLock::~DataLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace mw

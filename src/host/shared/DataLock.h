#pragma once

#include <string>

// Holds the data folder for this process alone. Two games on one folder would overwrite each other's saves, so a
// second start finds the lock taken and stops. The lock goes with the process, however it ends.
namespace mw {

class DataLock {
public:
    DataLock() = default;
    /// Creates `folder` if needed and locks it; throws, with one line that names the folder, when the folder cannot
    /// be made or written, or when another process holds it.
    static DataLock Acquire(const std::string& folder);

    DataLock(DataLock&& other) noexcept;
    DataLock& operator=(DataLock&& other) noexcept;
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;
    ~DataLock();

    bool held() const { return fd_ >= 0; }

private:
    explicit DataLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace mw

/*
 * Keeps named files in one folder and replaces them whole. WriteBytes and WriteAside check the
 * names and pass on to WriteInto, which writes a temporary file, syncs it and renames it over the
 * target, so a reader finds the old content or the new but no mixture. Names are checked before
 * they become part of a path. The constructor clears temporary files that an interrupted write
 * left in the folder, and List skips them.
 */
#include "host/common/PosixFileStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Md5.h"

namespace mw {
namespace {

// Temporary names hold no part of the target's name: whoever lists the folder for save files by name must not find
// a half-written one.
constexpr std::string_view kPendingPrefix = ".pending-";

// Reads errno, so it has to be called before anything else can change it.
std::string ErrorText() { return std::error_code(errno, std::generic_category()).message(); }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Gives up ownership: the destructor then sees -1 and closes nothing.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

}  // namespace

PosixFileStore::PosixFileStore(std::string folder) : folder_(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // Logged but not fatal: the store still comes into being, and reads and writes report failure
    // one by one.
    if (error) Log::Error("cannot create the data folder {}: {}", folder_, error.message());
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        if (entry.path().filename().string().starts_with(kPendingPrefix)) std::filesystem::remove(entry.path(), error);
    }
}

// Lets a test hook in `faults_` make the named step fail. Without a hook the real call goes ahead.
bool PosixFileStore::Fails(std::string_view call) const {
    if (!faults_ || !faults_(call)) return false;
    errno = ENOSPC;  // as a full disk would
    return true;
}

std::optional<Bytes> PosixFileStore::ReadBytes(std::string_view name) const {
    if (!IsValidName(name)) return std::nullopt;
    FileDescriptor fd(::open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return std::nullopt;
    Bytes bytes;
    std::uint8_t buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            Log::Warning("cannot read {}: {}", name, ErrorText());
            return std::nullopt;
        }
        // End of file. An empty file thus gives empty bytes, which differs from the nullopt of a
        // missing or unreadable one.
        if (got == 0) return bytes;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

bool PosixFileStore::WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    if (!IsValidName(name)) {
        Log::Warning("refusing to write the file name \"{}\"", name);
        return false;
    }
    return WriteInto(folder_, name, bytes);
}

bool PosixFileStore::WriteAside(std::string_view folder, std::string_view name, std::span<const std::uint8_t> bytes) {
    // Both parts are joined into one path, so both have to pass.
    if (!IsValidName(folder) || !IsValidName(name)) {
        Log::Warning("refusing to keep the file name \"{}/{}\"", folder, name);
        return false;
    }
    const std::string path = folder_ + "/" + std::string(folder);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        Log::Warning("cannot create the folder {}: {}", path, error.message());
        return false;
    }
    return WriteInto(path, name, bytes);
}

bool PosixFileStore::WriteInto(const std::string& folder, std::string_view name, std::span<const std::uint8_t> bytes) {
    // The temporary file sits in the target's folder because a rename cannot cross file systems.
    // Its name depends on the target's name alone, so a leftover is truncated and reused by the
    // next write.
    const std::string temporary = folder + "/" + std::string(kPendingPrefix) + Md5::Hex(name).substr(0, 16);
    const auto fail = [&](std::string_view step) {
        // Logged before the unlink, which could overwrite errno.
        Log::Warning("cannot write {} ({}): {}", name, step, ErrorText());
        ::unlink(temporary.c_str());
        return false;
    };

    FileDescriptor fd(Fails("open") ? -1 : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.get() < 0) return fail("open");
    // A write may take less than it was offered: if 4 of 10 bytes go out, the next round offers 6
    // from offset 4. With no bytes the loop is skipped and the target becomes an empty file.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = Fails("write") ? -1 : ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) return fail("write");
        done += static_cast<std::size_t>(wrote);
    }
    // Must come before the rename, or a power cut could leave the target's name on content that
    // never reached the disk.
    if (Fails("fsync") || ::fsync(fd.get()) != 0) return fail("fsync");
    // Released first, so the destructor does not close the descriptor again even when this close
    // fails; by then its number may belong to another file.
    if (Fails("close") || ::close(fd.release()) != 0) return fail("close");
    if (Fails("rename") || ::rename(temporary.c_str(), (folder + "/" + std::string(name)).c_str()) != 0)
        return fail("rename");

    // The rename itself lasts only once the folder is synced; the new file is complete either way.
    if (Fails("sync folder")) return true;
    FileDescriptor synced(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (synced.get() >= 0) ::fsync(synced.get());
    return true;
}

bool PosixFileStore::Exists(std::string_view name) const {
    struct stat info {};
    // Folders do not count as existing, such as those WriteAside creates.
    return IsValidName(name) && ::stat(PathOf(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool PosixFileStore::Delete(std::string_view name) {
    if (!IsValidName(name)) return false;
    // A file that is already gone counts as deleted.
    if (::unlink(PathOf(name).c_str()) == 0 || errno == ENOENT) return true;
    Log::Warning("cannot delete {}: {}", name, ErrorText());
    return false;
}

std::vector<std::string> PosixFileStore::List() const {
    std::vector<std::string> names;
    DIR* folder = ::opendir(folder_.c_str());
    if (!folder) return names;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        // Exists also filters out ".", ".." and subfolders, as well as names the store would
        // refuse to read.
        if (name.starts_with(kPendingPrefix) || !Exists(name)) continue;
        names.emplace_back(name);
    }
    ::closedir(folder);
    // readdir promises no order, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

}  // namespace mw

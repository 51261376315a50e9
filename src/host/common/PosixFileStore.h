#pragma once

#include <functional>
#include <string>

#include "engine/services/FileStore.h"

// The data folder on a POSIX file system. A write goes to a temporary file beside the target, is synced, then
// renamed over it, and the folder is synced, so that after a crash either the old or the new file is there. Leftover
// temporary files of a crash are removed when the store opens.
namespace mw {

class PosixFileStore : public FileStore {
public:
    /// Asked before each system call of a write, by name ("open", "write", "fsync", "close", "rename", "sync
    /// folder"); true makes that call fail. For tests of what a failing disk or a crash leaves behind.
    using FaultInjector = std::function<bool(std::string_view call)>;

    /// Creates `folder` when it is missing.
    explicit PosixFileStore(std::string folder);

    std::string DataPath() const override { return folder_; }
    std::optional<Bytes> ReadBytes(std::string_view name) const override;
    bool WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) override;
    bool Exists(std::string_view name) const override;
    bool Delete(std::string_view name) override;
    std::vector<std::string> List() const override;
    bool WriteAside(std::string_view folder, std::string_view name, std::span<const std::uint8_t> bytes) override;

    void SetFaultInjector(FaultInjector faults) { faults_ = std::move(faults); }

private:
    std::string PathOf(std::string_view name) const { return folder_ + "/" + std::string(name); }
    bool Fails(std::string_view call) const;
    bool WriteInto(const std::string& folder, std::string_view name, std::span<const std::uint8_t> bytes);

    std::string folder_;
    FaultInjector faults_;
};

}  // namespace mw

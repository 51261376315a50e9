#pragma once

#include <map>

#include "engine/services/FileStore.h"

// A data folder in memory, for tests and the script host. It can be told to fail writes, as a full disk would.
namespace mw {

class MemoryFileStore : public FileStore {
public:
    std::string DataPath() const override { return "memory"; }
    std::optional<Bytes> ReadBytes(std::string_view name) const override;
    bool WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) override;
    bool Exists(std::string_view name) const override;
    bool Delete(std::string_view name) override;
    std::vector<std::string> List() const override;
    bool WriteAside(std::string_view folder, std::string_view name, std::span<const std::uint8_t> bytes) override;

    /// A file kept aside, as text; nothing when there is none.
    std::optional<std::string> Aside(std::string_view folder, std::string_view name) const;

    void SetFailingWrites(bool failing) { failingWrites_ = failing; }
    int writes() const { return writes_; }

private:
    std::map<std::string, Bytes, std::less<>> files_;
    std::map<std::string, Bytes, std::less<>> aside_;  // by folder + "/" + name
    bool failingWrites_ = false;
    int writes_ = 0;
};

}  // namespace mw

#pragma once

#include <string>

#include "engine/services/FileStore.h"

// The app's data folder in the browser's local storage: one entry a file, under "marrowick/" and the file's name.
// The browser replaces an entry whole or, when the storage is full, not at all.
namespace mw {

class WebFileStore : public FileStore {
public:
    explicit WebFileStore(std::string prefix = "marrowick/") : prefix_(std::move(prefix)) {}

    std::string DataPath() const override { return "localStorage:" + prefix_; }
    std::optional<Bytes> ReadBytes(std::string_view name) const override;
    bool WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) override;
    bool Exists(std::string_view name) const override;
    bool Delete(std::string_view name) override;
    std::vector<std::string> List() const override;
    /// Under "<prefix><folder>/<name>", which List skips since it is no bare name.
    bool WriteAside(std::string_view folder, std::string_view name, std::span<const std::uint8_t> bytes) override;

private:
    std::string Key(std::string_view name) const { return prefix_ + std::string(name); }

    std::string prefix_;
};

}  // namespace mw

#pragma once

#include <mutex>

#include "Vornhollow/Scripts/utils/IDataHandler.h"

// The device's save store: one UTF-8 text file per name in the app's data folder, through the engine's file store,
// which writes a temporary file, syncs it and renames it over the old one.
namespace Vornhollow {

class MobileDataHandler : public IDataHandler {
public:
    bool WriteToFile(std::string_view fileName, std::string_view content) override;
    bool WriteToFileUnsafe(std::string_view fileName, std::string_view content) override;
    bool FileExists(std::string_view fileName) const override;
    void DeleteFile(std::string_view fileName) override;
    std::optional<std::string> ReadFile(std::string_view fileName) const override;
    std::vector<std::string> ListFiles() const override;
    bool KeepDamaged(std::string_view fileName, std::string_view content) override;

private:
    std::mutex locker;
};

}  // namespace Vornhollow

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One back end of the save store: a text per bare file name. The device keeps files in the data folder, the web
// build keeps values in the preferences; the store above them does not care which.
namespace Vornhollow {

class IDataHandler {
public:
    virtual ~IDataHandler() = default;

    /// Replaces the file whole; false (and the old file kept) when the name or content is empty or the write failed.
    virtual bool WriteToFile(std::string_view fileName, std::string_view content) = 0;
    /// The same without the lock of the whole-file write.
    virtual bool WriteToFileUnsafe(std::string_view fileName, std::string_view content) = 0;
    virtual bool FileExists(std::string_view fileName) const = 0;
    virtual void DeleteFile(std::string_view fileName) = 0;
    /// The content; nothing when the name is empty, the file is missing or empty, or it cannot be decoded.
    virtual std::optional<std::string> ReadFile(std::string_view fileName) const = 0;
    /// The bare names of the stored files, in the order the back end lists them.
    virtual std::vector<std::string> ListFiles() const = 0;
    /// Keeps `content` under damaged/, where no listing and no read finds it.
    virtual bool KeepDamaged(std::string_view fileName, std::string_view content) = 0;
};

}  // namespace Vornhollow

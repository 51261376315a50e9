#pragma once

#include "Vornhollow/Scripts/utils/IDataHandler.h"

// The web build's save store: each file is a preference under its name, holding the Base64 text of the zlib stream
// of the content. The preferences are saved after every change.
namespace Vornhollow {

class WebDataHandler : public IDataHandler {
public:
    /// Where unreadable values are kept; keys with a "/" are no bare file names, so no listing shows them.
    static constexpr std::string_view kDamagedPrefix = "damaged/";

    bool WriteToFile(std::string_view fileName, std::string_view content) override;
    bool WriteToFileUnsafe(std::string_view fileName, std::string_view content) override;
    bool FileExists(std::string_view fileName) const override;
    void DeleteFile(std::string_view fileName) override;
    /// A value that is no Base64 or no zlib stream reads as missing; it is kept under damaged/ first.
    std::optional<std::string> ReadFile(std::string_view fileName) const override;
    std::vector<std::string> ListFiles() const override;
    bool KeepDamaged(std::string_view fileName, std::string_view content) override;

    /// The stored form of a content.
    static std::string Encode(std::string_view content);
    static std::optional<std::string> Decode(std::string_view stored);
};

}  // namespace Vornhollow

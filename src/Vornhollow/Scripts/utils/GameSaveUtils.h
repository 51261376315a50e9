#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Vornhollow/Scripts/utils/IDataHandler.h"

// The save store: one text per save file name, on whichever back end the build uses (files on the device, preference
// values on the web). It also builds and restores the transfer bundle, the one text that carries every save file to
// the account and back: name and content lines, zlib-compressed and Base64-encoded.
namespace Vornhollow {

class GameSaveUtils {
public:
    /// The active back end, chosen at first use: the web one on the web build (or when a device is told to behave as
    /// one), else files.
    static IDataHandler& CurDataHandler();
    /// Replaces the back end, for tests and for hosts that know better.
    static void SetDataHandler(std::unique_ptr<IDataHandler> handler);

    static std::string DataPath();
    static std::optional<std::string> ReadFile(std::string_view fileName);
    /// Refuses empty content with an error line. False when nothing was written; the old file then stays.
    static bool SaveFile(std::string_view fileName, std::string_view content);
    static bool SaveFileUnsafe(std::string_view fileName, std::string_view content);
    static bool FileExists(std::string_view fileName);
    static void DeleteFile(std::string_view fileName);
    /// The stored names, through the active back end.
    static std::vector<std::string> ListFiles();
    /// Keeps the text of a save that could not be read under damaged/ before a fresh record replaces it.
    static void KeepDamaged(std::string_view fileName, std::string_view content);

    /// Whether a name may travel in a bundle: a bare name (no folder) that names a model's file.
    static bool IsBundleName(std::string_view fileName);
    /// The uncompressed bundle: name and content lines of each listed file that has content, in list order.
    static std::string MergeFiles(const std::vector<std::string>& fileNames);
    static std::string MergeZipBase64(const std::vector<std::string>& fileNames);
    /// Writes the pairs of a bundle back one by one; true when at least two were written. A text that does not
    /// decode writes nothing and gives false.
    static bool UnmergeBase64(std::string_view base64);
    /// What `UnmergeBase64` would say, writing nothing: so that a transfer can check before it deletes.
    static bool CheckBase64(std::string_view base64);

private:
    static int Unmerge(std::string_view base64, bool write);
    static std::unique_ptr<IDataHandler>& Slot();
};

}  // namespace Vornhollow

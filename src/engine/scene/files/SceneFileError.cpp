/*
 * Joins place and message into the text what() gives, and keeps the parts separate so that
 * SceneExpander can report a missing file at its <Include>.
 */
#include "engine/scene/files/SceneFileError.h"

#include <fmt/format.h>

namespace mw {
namespace {

// Gives "menu.xml:12 (Menu/Play)", or "menu.xml:12" when the object path is empty.
std::string Where(std::string_view file, int line, std::string_view objectPath) {
    std::string where = fmt::format("{}:{}", file, line);
    if (!objectPath.empty()) where += fmt::format(" ({})", objectPath);
    return where;
}

}  // namespace

SceneFileError::SceneFileError(std::string_view file, int line, std::string_view objectPath, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", Where(file, line, objectPath), message)),
      file_(file),
      line_(line),
      objectPath_(objectPath),
      message_(message) {}

}  // namespace mw

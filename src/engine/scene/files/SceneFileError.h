#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A fault in a scene file: the file, the line and, once objects exist, the path of the object it concerns. Loading
// stops at the first one; nothing of a file that fails is kept.
namespace mw {

class SceneFileError : public std::runtime_error {
public:
    SceneFileError(std::string_view file, int line, std::string_view objectPath, std::string_view message);

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& objectPath() const { return objectPath_; }
    /// The message alone, without where.
    const std::string& message() const { return message_; }

private:
    std::string file_;
    int line_;
    std::string objectPath_;
    std::string message_;
};

}  // namespace mw

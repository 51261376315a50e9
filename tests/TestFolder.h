#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <unistd.h>

namespace mw::test {

/// A folder under the temporary directory that belongs to the running test alone: tests run side by side in
/// processes of their own, and several builds may run theirs at once.
inline std::filesystem::path TestFolder(std::string_view prefix) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "." + info->name();
    for (char& c : name)
        if (c == '/' || c == '<' || c == '>' || c == '\'' || c == ' ') c = '_';
    return std::filesystem::path(testing::TempDir()) / name;
}

/// The running test's own folder, made empty for it and removed after it, unless the test failed: then what it wrote
/// is left to be looked at.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view prefix) : path_(TestFolder(prefix)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        if (!testing::Test::HasFailure()) std::filesystem::remove_all(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace mw::test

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

}  // namespace mw::test

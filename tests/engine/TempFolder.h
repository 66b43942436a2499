#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace lumora::engine::testing {

// A fresh folder per test, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _path = std::filesystem::temp_directory_path() /
                ("lumora-engine-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& path() const { return _path; }

  private:
    std::filesystem::path _path;
};

}  // namespace lumora::engine::testing

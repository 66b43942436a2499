#pragma once

#include <filesystem>
#include <string>

namespace lumora::test {

// A private data folder and asset folder per test, with the shipped database
// as the packaged copy. The working copy is provisioned by the first access,
// as in the game; `exec` provisions it first when needed.
class TestDatabase {
  public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::filesystem::path& dataDir() const { return _dataDir; }
    const std::filesystem::path& assetDir() const { return _assetDir; }
    std::filesystem::path workingPath() const;

    // Runs SQL straight on the working copy (fixtures and checks).
    void exec(const std::string& sql) const;
    // First column of the first row, as an integer.
    long long scalar(const std::string& sql) const;
    // First column of the first row as text (empty for NULL or no row), of
    // the working copy or of any other database file.
    std::string scalarText(const std::string& sql) const;
    static std::string scalarTextIn(const std::filesystem::path& file, const std::string& sql);

  private:
    std::filesystem::path _root;
    std::filesystem::path _dataDir;
    std::filesystem::path _assetDir;
};

}  // namespace lumora::test

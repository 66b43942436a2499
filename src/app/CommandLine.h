#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumora::app {

// Options that every subcommand shares.
struct GlobalOptions {
    // The player's data folder (the working database lives there); empty
    // means the platform's per-user data folder.
    std::filesystem::path dataDir;
    // Empty until looked up: the installed copy, else the build folder.
    std::filesystem::path assetDir;
};

// A usage error: printed as one line to stderr, exit status 2.
struct UsageError {
    std::string message;
};

// Reads "--name VALUE" pairs and flags in any order; unknown names are errors.
class ArgumentReader {
  public:
    explicit ArgumentReader(std::vector<std::string> args) : _args(std::move(args)) {}

    bool empty() const { return _index >= _args.size(); }
    const std::string& peek() const { return _args[_index]; }
    std::string take() { return _args[_index++]; }
    // The value after an option name, or a usage error naming the option.
    std::string value(const std::string& option);

  private:
    std::vector<std::string> _args;
    std::size_t _index = 0;
};

// A positive or non-negative decimal integer, or nothing.
std::optional<long long> parseInteger(const std::string& text);

}  // namespace lumora::app

#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace lumora::log {

// A file of log lines kept under a size: a line that would take it past the
// limit first moves it to NAME.1 (replacing the one before) and starts it
// afresh. Where it cannot be moved it is emptied instead, so the bound holds.
class LogFile {
  public:
    // Opens `path` for appending, first moving a full file aside; see isOpen().
    LogFile(std::filesystem::path path, std::uintmax_t limit);

    bool isOpen() const { return _out.is_open() && _out.good(); }
    const std::filesystem::path& path() const { return _path; }
    // Why the file could not be opened or written; empty while it works.
    const std::string& problem() const { return _problem; }

    // Writes the line and a line break, at once; false when the file cannot
    // take it (a full disk).
    bool append(std::string_view line);

  private:
    void open(std::ios::openmode mode);
    void startAfresh();

    std::filesystem::path _path;
    std::uintmax_t _limit;
    std::uintmax_t _size = 0;
    std::ofstream _out;
    std::string _problem;
};

}  // namespace lumora::log

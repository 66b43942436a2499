#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace lumora::engine {

// Stored float preferences by key, kept in a small text file ("key=value"
// per line) in the data folder. Every change is written at once, through a
// temporary file, so a crash never leaves half a file behind. Lines that
// cannot be read are reported and ignored. A path that is not a regular file
// (a FIFO, a folder) is skipped with a warning: values then live in memory.
class Preferences {
  public:
    explicit Preferences(std::filesystem::path file);

    float getFloat(std::string_view key, float fallback) const;
    bool hasKey(std::string_view key) const { return _values.contains(key); }
    // Keys may not be empty nor contain '=' or line breaks; such keys are
    // refused with a message.
    void setFloat(std::string_view key, float value);

    const std::filesystem::path& file() const { return _file; }

  private:
    void load();
    void save() const;

    std::filesystem::path _file;
    std::map<std::string, float, std::less<>> _values;
    bool _skipped = false;
};

}  // namespace lumora::engine

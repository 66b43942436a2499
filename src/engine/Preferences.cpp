/*
 * Keeps float values in a map that answers reads and is written out whole after each accepted
 * change. The constructor fills the map from the file, unless something other than a regular file
 * stands there; then loading and saving are both left out. A value enters the map before the save,
 * so it stays readable even when the disk refuses it.
 */
#include "engine/Preferences.h"

#include <cmath>
#include <fstream>
#include <system_error>

#include "base/Log.h"
#include "engine/DecimalText.h"

namespace lumora::engine {

namespace {

// The loader splits at the first '=', so a key "a=b" with value 1 would come back as key "a" with
// the text "b=1".
bool validKey(std::string_view key) {
    return !key.empty() && key.find_first_of("=\r\n") == std::string_view::npos;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    // A FIFO or device in its place would block the read, and a save would
    // replace what the player put there: such a file is left alone.
    std::error_code ec;
    // A missing file passes this test; load then finds nothing to open and leaves the map empty.
    const auto status = std::filesystem::status(_file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        log::warn("preferences: ", _file.string(),
                  " is not a regular file; it is skipped and nothing is stored");
        _skipped = true;
        return;
    }
    load();
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const auto it = _values.find(key);
    return it != _values.end() ? it->second : fallback;
}

void Preferences::setFloat(std::string_view key, float value) {
    if (!validKey(key) || !std::isfinite(value)) {
        log::error("preferences: refused key '", key, "' with value ", value);
        return;
    }
    _values.insert_or_assign(std::string(key), value);
    save();
}

void Preferences::load() {
    std::ifstream in(_file);
    if (!in) {
        return;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        const auto eq = line.find('=');
        const auto parsed = eq == std::string::npos
                                ? std::nullopt
                                : parseDecimal(std::string_view(line).substr(eq + 1));
        // The finite test is made on the float, since that is the type kept and later written
        // back.
        const float value = parsed ? static_cast<float>(*parsed) : 0.0f;
        if (eq == 0 || !parsed || !std::isfinite(value)) {
            log::error("preferences: ", _file.string(), ":", number, ": unreadable line ignored");
            continue;
        }
        // When a key stands on several lines, the last readable one wins.
        _values.insert_or_assign(line.substr(0, eq), value);
    }
}

void Preferences::save() const {
    if (_skipped) {
        return;
    }
    std::error_code error;
    if (_file.has_parent_path()) {
        std::filesystem::create_directories(_file.parent_path(), error);
    }
    std::filesystem::path temporary = _file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const auto& [key, value] : _values) {
            out << key << '=' << formatDecimal(value) << '\n';
        }
        // A folder that could not be created or a file that did not open also ends here, as the
        // stream has already failed. The old file is still untouched.
        if (!out.flush()) {
            log::error("preferences: ", temporary.string(), " cannot be written");
            return;
        }
    }
    // The inner block has closed the stream by now; Windows would not rename a file still open for
    // writing.
    std::filesystem::rename(temporary, _file, error);
    if (error) {
        log::error("preferences: ", _file.string(), " cannot be replaced: ", error.message());
    }
}

}  // namespace lumora::engine

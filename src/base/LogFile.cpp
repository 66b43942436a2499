#include "base/LogFile.h"

#include <cerrno>
#include <system_error>
#include <utility>

namespace lumora::log {

namespace fs = std::filesystem;

LogFile::LogFile(fs::path path, std::uintmax_t limit) : _path(std::move(path)), _limit(limit) {
    std::error_code ec;
    // A FIFO would block the open (and a folder cannot be written): only a
    // regular file, or a character device such as /dev/null, is opened.
    const fs::file_status status = fs::status(_path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_character_file(status)) {
        _problem = "it is not a regular file";
        return;
    }
    // Only a plain file is measured and moved: a device (/dev/null) is
    // written as it is.
    if (fs::is_regular_file(_path, ec)) {
        _size = fs::file_size(_path, ec);
        if (ec) {
            _size = 0;
        }
    }
    if (_size >= _limit) {
        startAfresh();
    } else {
        open(std::ios::app);
    }
}

void LogFile::open(std::ios::openmode mode) {
    errno = 0;
    _out.open(_path, std::ios::out | std::ios::binary | mode);
    _problem = _out.is_open() ? std::string()
               : errno != 0   ? std::error_code(errno, std::generic_category()).message()
                              : std::string("it cannot be opened");
}

void LogFile::startAfresh() {
    _out.close();
    std::error_code ec;
    if (fs::is_regular_file(_path, ec)) {
        fs::path older = _path;
        older += ".1";
        fs::rename(_path, older, ec);
    }
    // Moved or not, the file starts empty.
    open(std::ios::trunc);
    _size = 0;
}

bool LogFile::append(std::string_view line) {
    if (!isOpen()) {
        return false;
    }
    const std::uintmax_t bytes = line.size() + 1;
    if (_size > 0 && _size + bytes > _limit) {
        startAfresh();
        if (!isOpen()) {
            return false;
        }
    }
    errno = 0;
    _out.write(line.data(), static_cast<std::streamsize>(line.size()));
    _out.put('\n');
    // Flushed line by line: a crash report appended after it stays in order.
    _out.flush();
    if (!_out) {
        _problem = errno != 0 ? std::error_code(errno, std::generic_category()).message()
                              : std::string("it cannot be written");
        _out.close();
        return false;
    }
    _size += bytes;
    return true;
}

}  // namespace lumora::log

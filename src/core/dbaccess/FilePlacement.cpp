/*
 * Replaces a file by building its new content in a sibling partial file and renaming that over the
 * target. placeFile runs the steps and takes the content from a callback; copyIntoPlace supplies
 * one that copies another file's bytes. The order is write, sync, rename, folder sync, and a
 * failure up to and including the rename removes the partial and leaves the target untouched.
 */
#include "dbaccess/FilePlacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace lumora {
namespace {

namespace fs = std::filesystem;

bool sync(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // Where the file system has no sync (a page's in-memory one), there is
    // nothing to wait for.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOSYS;
    ::close(fd);
    return synced;
}

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool copyBytes(const fs::path& from, const fs::path& to, std::string& error) {
    // Non-blocking: a FIFO put in the file's place must not hang the copy.
    const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        error = systemError("cannot read " + from.string());
        return false;
    }
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        error = systemError("cannot write " + to.string());
        ::close(in);
        return false;
    }
    std::vector<char> buffer(64 * 1024);
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got == 0) {
            break;
        }
        if (got < 0) {
            // EINTR means a signal came before any byte was read, so the read is tried again; any
            // other error ends the copy.
            ok = errno == EINTR;
            if (!ok) {
                error = systemError("cannot read " + from.string());
                break;
            }
            continue;
        }
        // write may take fewer bytes than asked: with got 65536 and a first put of 40000, the next
        // round writes the 25536 left, from offset 40000.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put <= 0) {
                error = systemError("cannot write " + to.string());
                ok = false;
                break;
            }
            done += put;
        }
        if (!ok) {
            break;
        }
    }
    ::close(in);
    // Some file systems report a failed write only at close, so its result counts too; an earlier
    // error keeps its own message.
    if (::close(out) != 0 && ok) {
        error = systemError("cannot write " + to.string());
        ok = false;
    }
    return ok;
}

}  // namespace

bool placeFile(const fs::path& target,
               const std::function<bool(const fs::path& partial, std::string& error)>& write,
               std::string& error) {
    // concat extends the whole name, so save.db gives save.db.partial in the same folder, where
    // the rename can replace the target in one step.
    const fs::path partial = fs::path(target).concat(".partial");
    std::error_code ec;
    fs::remove(partial, ec);
    if (!write(partial, error)) {
        fs::remove(partial, ec);
        return false;
    }
    // Synced before the rename: otherwise, after a power cut, the target's name could stand over
    // data that never reached the disk.
    if (!sync(partial, O_RDONLY)) {
        error = systemError("cannot sync " + partial.string());
        fs::remove(partial, ec);
        return false;
    }
    fs::rename(partial, target, ec);
    if (ec) {
        error = "cannot put " + target.string() + " in place: " + ec.message();
        fs::remove(partial, ec);
        return false;
    }
    // The rename itself reaches the disk with the folder.
    sync(target.parent_path().empty() ? fs::path(".") : target.parent_path(),
         O_RDONLY | O_DIRECTORY);
    return true;
}

bool copyIntoPlace(const fs::path& from, const fs::path& to, std::string& error) {
    return placeFile(
        to,
        [&from](const fs::path& partial, std::string& why) {
            return copyBytes(from, partial, why);
        },
        error);
}

}  // namespace lumora

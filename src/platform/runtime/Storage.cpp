#include "platform/runtime/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/runtime/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

bool isAbsent(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::not_found;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// Writes a file that did not exist, and so is shared with nothing. Leaves the reason for a failure in errno.
bool createDurably(const std::string& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes) && fsync(file) == 0;
    return close(file) == 0 && written;
}

/// Whatever stood at the path, be it a link into another folder, a pipe, or what a kill left half written, is taken
/// away, not written through.
bool replaceDurably(const std::string& path, std::string_view bytes) {
    return (unlink(path.c_str()) == 0 || errno == ENOENT) && createDurably(path, bytes);
}

}  // namespace

Storage::Storage(std::string folder) : folder_(std::move(folder)) {
    std::signal(SIGXFSZ, SIG_IGN);  // A file-size limit is then a failed write, like a full disk.
    std::error_code ignored;        // A folder that cannot be made shows as failed writes, and play goes on.
    fs::create_directories(folder_, ignored);
    // The lock is on the folder itself: it needs no write access, and it ends with the process however that ends.
    folderHandle_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderHandle_ >= 0 && flock(folderHandle_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folderHandle_);
        throw std::runtime_error("another copy of the game is already running on " + folder_);
    }
}

Storage::~Storage() {
    if (folderHandle_ >= 0) close(folderHandle_);
}

std::string Storage::defaultFolder(std::string_view application) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / application;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / application;
}

bool Storage::load(const std::string& name, const std::function<void(std::string_view)>& parse) {
    std::error_code looking;
    const fs::file_type type = fs::symlink_status(pathOf(name), looking).type();
    if (type == fs::file_type::not_found) return false;
    // Such as a path too long, or a folder that may not be searched: a save there may yet be seen another time.
    if (type == fs::file_type::none) {
        untouchable_[name] = looking.message();
        logLine("cannot look for " + pathOf(name) + " (" + looking.message() +
                "); starting fresh, and saving nothing there");
        return false;
    }
    try {
        parse(readFile(pathOf(name), kMaxFileBytes));
        return true;
    } catch (const std::exception& error) {
        setAside(name, error.what());
        return false;
    }
}

std::optional<std::string> Storage::freeNameBeside(const std::string& name, const std::string& suffix) const {
    constexpr int kMostCopies = 10000;
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        std::string aside = pathOf(name) + suffix + std::to_string(copy);
        if (isAbsent(aside)) return aside;
    }
    return std::nullopt;
}

void Storage::setAside(const std::string& name, const std::string& reason) {
    const std::string path = pathOf(name);
    const std::string problem = "cannot read " + path + " (" + reason + "); starting fresh";
    const auto aside = freeNameBeside(name, ".unreadable-");
    if (aside && std::rename(path.c_str(), aside->c_str()) == 0) {
        logLine(problem + ", and keeping it as " + *aside);
        return;
    }
    untouchable_[name] = "an unreadable file is in the way";
    logLine(problem + ", and leaving it as it is");
}

void Storage::keepCopy(const std::string& name, std::string_view bytes, const std::string& reason) {
    const std::string problem = pathOf(name) + " holds what this game does not read (" + reason + ")";
    const auto copy = freeNameBeside(name, ".newer-");
    if (copy && createDurably(*copy, bytes) && fsync(folderHandle_) == 0) {
        logLine(problem + "; keeping it as " + *copy);
        return;
    }
    const std::string why = copy ? std::strerror(errno) : "every name for it is taken";
    untouchable_[name] = "it holds what this game does not read, and no copy of it could be made (" + why + ")";
    logLine(problem + "; no copy could be made (" + why + "), so it is left as it is");
}

bool Storage::store(const std::string& name, std::string_view bytes) {
    const std::string path = pathOf(name);
    if (const auto kept = untouchable_.find(name); kept != untouchable_.end()) {
        logLine("cannot save " + path + ": " + kept->second);
        return false;
    }
    const std::string temporary = path + ".tmp";
    if (replaceDurably(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0 &&
        fsync(folderHandle_) == 0) {
        return true;
    }
    logLine("cannot save " + path + ": " + std::strerror(errno));
    unlink(temporary.c_str());
    return false;
}

}  // namespace platform

#include "platform/runtime/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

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

enum class Lock { kHeld, kNoFolder, kTaken, kRefused };

struct FolderLock {
    int handle = -1;
    Lock outcome = Lock::kHeld;
    std::string reason;
};

/// Makes the folder where needed, and locks it. The lock is on the folder itself: it needs no write access, and it
/// ends with the process however that ends.
FolderLock lockFolder(const std::string& folder) {
    std::error_code cannotMake;
    fs::create_directories(folder, cannotMake);
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0 && flock(handle, LOCK_EX | LOCK_NB) == 0) return {.handle = handle};
    const int reason = errno;
    if (handle >= 0) close(handle);
    if (handle >= 0 && reason == EWOULDBLOCK) return {.outcome = Lock::kTaken};
    // Where no folder can be made, no other copy keeps anything either: that shows as failed writes, and play goes on.
    std::error_code ignored;
    if (handle < 0 && !fs::is_directory(folder, ignored)) {
        return {.outcome = Lock::kNoFolder, .reason = cannotMake ? cannotMake.message() : std::strerror(reason)};
    }
    return {.outcome = Lock::kRefused, .reason = std::strerror(reason)};
}

}  // namespace

Storage::Storage(std::string folder) : folder_(std::move(folder)) {
    std::signal(SIGXFSZ, SIG_IGN);  // A file-size limit is then a failed write, like a full disk.
    const FolderLock lock = lockFolder(folder_);
    folderHandle_ = lock.handle;
    if (lock.outcome == Lock::kTaken) {
        throw std::runtime_error("another copy of the game is already running on " + folder_);
    }
    if (lock.outcome == Lock::kRefused) {
        throw std::runtime_error("cannot lock " + folder_ + " (" + lock.reason +
                                 "), so another copy of the game could use it at the same time");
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
    const std::string path = pathOf(name);
    std::error_code looking;
    const fs::file_type type = fs::symlink_status(path, looking).type();
    if (type == fs::file_type::not_found) return false;
    // Such as a path too long: no save there can be read, nor written.
    if (type == fs::file_type::none && looking != std::errc::permission_denied) {
        untouchable_[name] = looking.message();
        logLine("cannot look for " + path + " (" + looking.message() + "); starting fresh, and saving nothing there");
        return false;
    }
    std::string bytes;
    try {
        bytes = readFile(path, kMaxFileBytes);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::permission_denied && error.code() != std::errc::operation_not_permitted) {
            setAside(name, error.what());
            return false;
        }
        // Nothing says that such a file is damaged: whoever took the right to read it away may give it back.
        forbidden_.insert(name);
        logLine("cannot read " + path + " (" + error.code().message() +
                "): leaving it as it is and saving nothing over it, so this run's progress lasts until the game ends");
        return false;
    } catch (const std::exception& error) {
        setAside(name, error.what());
        return false;
    }
    try {
        parse(bytes);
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
    std::string noFolder;
    if (copy && holdFolder(noFolder) && createDurably(*copy, bytes) && fsync(folderHandle_) == 0) {
        logLine(problem + "; keeping it as " + *copy);
        return;
    }
    const std::string why = !copy ? "every name for it is taken" : noFolder.empty() ? std::strerror(errno) : noFolder;
    untouchable_[name] = "it holds what this game does not read, and no copy of it could be made (" + why + ")";
    logLine(problem + "; no copy could be made (" + why + "), so it is left as it is");
}

bool Storage::store(const std::string& name, std::string_view bytes) {
    if (!write(name, bytes)) {
        // Kept for the next chance, unless nothing in this run may ever write it.
        if (!untouchable_.contains(name) && !forbidden_.contains(name)) unsaved_.insert_or_assign(name, bytes);
        return false;
    }
    unsaved_.erase(name);
    storeUnsaved();  // The disk takes writes again.
    return true;
}

void Storage::storeUnsaved() {
    for (auto file = unsaved_.begin(); file != unsaved_.end();) {
        file = write(file->first, file->second) ? unsaved_.erase(file) : std::next(file);
    }
}

bool Storage::write(const std::string& name, std::string_view bytes) {
    const std::string path = pathOf(name);
    if (forbidden_.contains(name)) return false;  // Said once, when it could not be read.
    if (const auto kept = untouchable_.find(name); kept != untouchable_.end()) {
        logLine("cannot save " + path + ": " + kept->second);
        return false;
    }
    if (std::string problem; !holdFolder(problem)) {
        logLine("cannot save " + path + ": " + problem);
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

bool Storage::holdFolder(std::string& problem) {
    struct stat standing {};
    struct stat held {};
    if (folderHandle_ >= 0 && stat(folder_.c_str(), &standing) == 0 && fstat(folderHandle_, &held) == 0 &&
        standing.st_dev == held.st_dev && standing.st_ino == held.st_ino) {
        return true;
    }
    // The folder has gone, or another stands in its place: a new one is made, and locked as at the start.
    const FolderLock lock = lockFolder(folder_);
    switch (lock.outcome) {
        case Lock::kHeld:
            if (folderHandle_ >= 0) close(folderHandle_);
            folderHandle_ = lock.handle;
            return true;
        case Lock::kTaken:
            problem = "another copy of the game now holds " + folder_;
            return false;
        case Lock::kNoFolder:
            problem = "there is no folder " + folder_ + " and none can be made (" + lock.reason + ")";
            return false;
        case Lock::kRefused:
            problem = "cannot lock " + folder_ + " (" + lock.reason + ")";
            return false;
    }
    return false;
}

}  // namespace platform

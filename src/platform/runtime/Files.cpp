#include "platform/runtime/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/Sdl.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Beside the program in a build folder; under share/ once installed.
fs::path findAssets() {
    const sdl::Owner<char, SDL_free> base(SDL_GetBasePath());
    const fs::path program = base ? base.get() : ".";
    const fs::path installed = (program / "../share/tumblewick/assets").lexically_normal();
    std::error_code error;
    return !fs::exists(program / "assets", error) && fs::exists(installed, error) ? installed : program / "assets";
}

void closeFile(std::FILE* file) {
    std::fclose(file);
}

/// Starts a process that removes the folder once the line to it closes without a word: when this process ends,
/// however it ends. It is deaf to a terminal's hang-up and to the keys that end a job, and in a session of its own, so
/// that what ends this process and its group leaves it to do its work. Answers our end of the line.
int watchOver(const std::string& folder) {
    int line[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, line) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, line[1], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    const std::string script = "trap '' HUP INT QUIT TERM; read -r _ || rm -rf -- \"$0\"";
    std::array<char*, 5> arguments{const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(script.c_str()),
                                   const_cast<char*>(folder.c_str()), nullptr};
    pid_t watcher = 0;
    const int failed = posix_spawn(&watcher, "/bin/sh", &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(line[1]);
    if (failed == 0) return line[0];
    close(line[0]);
    errno = failed;
    return -1;
}

}  // namespace

std::string assetPath(std::string_view relative) {
    static const fs::path folder = findAssets();
    return folder / relative;
}

std::string readFile(const std::string& path, std::size_t maxBytes) {
    // Opened without waiting, since a named pipe would block the open itself until a writer came.
    const int handle = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle < 0) throw std::system_error(errno, std::generic_category(), path);
    struct stat status {};
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(handle);
        throw std::runtime_error(path + ": not a regular file");
    }
    const sdl::Owner<std::FILE, closeFile> file(fdopen(handle, "rb"));
    if (!file) {
        close(handle);
        throw std::runtime_error(path + ": " + std::strerror(errno));
    }
    std::string bytes;
    std::array<char, 16384> buffer;
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
        if (bytes.size() + count > maxBytes) throw std::runtime_error(path + ": the file is too large");
        bytes.append(buffer.data(), count);
    }
    if (std::ferror(file.get())) throw std::runtime_error(path + ": " + std::strerror(errno));
    return bytes;
}

void logLine(std::string_view text) {
    std::fprintf(stderr, "tumblewick: %.*s\n", static_cast<int>(text.size()), text.data());
}

TemporaryFolder::TemporaryFolder(Removal removal) : path_(fs::temp_directory_path() / "tumblewick-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error(path_ + ": " + std::strerror(errno));
    if (removal == Removal::EvenIfKilled && (watcher_ = watchOver(path_)) < 0) {
        const std::string reason = std::strerror(errno);
        std::error_code ignored;
        fs::remove(path_, ignored);
        throw std::runtime_error("cannot watch over " + path_ + ": " + reason);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    if (watcher_ < 0) return;
    // Its work is done: once the name is free, another folder may take it.
    [[maybe_unused]] const ssize_t said = send(watcher_, "\n", 1, MSG_NOSIGNAL);
    close(watcher_);
}

}  // namespace platform

#include "platform/runtime/Files.h"

#include <fcntl.h>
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

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "tumblewick-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error(path_ + ": " + std::strerror(errno));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace platform

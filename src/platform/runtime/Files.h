#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// The path of a file that ships with the game, such as "maps/Map1_1.tmx", whatever the working directory.
std::string assetPath(std::string_view relative);

/// Throws std::runtime_error, naming the file and the reason, when it cannot be read, is no regular file (a named pipe
/// would never end) or is larger than the limit; a file that cannot be opened, a std::system_error with the reason.
std::string readFile(const std::string& path, std::size_t maxBytes = std::size_t{64} << 20);

/// Writes one line to the standard error stream.
void logLine(std::string_view text);

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    enum class Removal {
        WithTheObject,
        /// Also when the process ends without destroying it, killed or crashed: by a process that outlives it.
        EvenIfKilled,
    };

    explicit TemporaryFolder(Removal removal = Removal::WithTheObject);
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int watcher_ = -1;  ///< Our end of the line to the process that removes the folder after us.
};

}  // namespace platform

#pragma once

#include <functional>
#include <optional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The folder in which progress is kept. One running game at a time holds it.
class Storage {
public:
    /// Makes the folder where needed. Throws std::runtime_error when another copy of the game holds it.
    explicit Storage(std::string folder);
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    ~Storage();

    /// `$XDG_DATA_HOME/application`, else `~/.local/share/application`.
    static std::string defaultFolder(std::string_view application);

    /// Hands the file's bytes to `parse`, which throws a std::exception when it cannot use them. Such a file is set
    /// aside under a new name, with a line on stderr, and is never overwritten. False when nothing was loaded.
    bool load(const std::string& name, const std::function<void(std::string_view)>& parse);
    /// Keeps `bytes`, as read from the file, under a new name beside it, with a line on stderr that says why, before
    /// the file is written over. When no copy can be made, the file is never written over.
    void keepCopy(const std::string& name, std::string_view bytes, const std::string& reason);
    /// Replaces the file as a whole: a kill or a full disk leaves the old contents or the new.
    /// A failure is one line on stderr, and false.
    bool store(const std::string& name, std::string_view bytes);

private:
    std::string pathOf(const std::string& name) const { return folder_ + "/" + name; }
    void setAside(const std::string& name, const std::string& reason);
    /// A name beside the file that nothing has yet, or nothing.
    std::optional<std::string> freeNameBeside(const std::string& name, const std::string& suffix) const;

    std::string folder_;
    int folderHandle_ = -1;
    std::map<std::string, std::string> untouchable_;  ///< Files that must not be written over, and why.
};

}  // namespace platform

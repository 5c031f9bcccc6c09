#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform {

/// The folder in which progress is kept. One running game at a time holds it.
class Storage {
public:
    /// Makes the folder where needed. Throws std::runtime_error when another copy of the game holds it, or when it
    /// stands but cannot be locked, since another copy could then use it at the same time.
    explicit Storage(std::string folder);
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    ~Storage();

    /// `$XDG_DATA_HOME/application`, else `~/.local/share/application`.
    static std::string defaultFolder(std::string_view application);

    /// Hands the file's bytes to `parse`, which throws a std::exception when it cannot use them. Such a file is set
    /// aside under a new name, with a line on stderr, and is never overwritten. A file that the game may not read is
    /// not damaged: it is left as it is and never written, with a line on stderr. False when nothing was loaded.
    bool load(const std::string& name, const std::function<void(std::string_view)>& parse);
    /// Keeps `bytes`, as read from the file, under a new name beside it, with a line on stderr that says why, before
    /// the file is written over. When no copy can be made, the file is never written over.
    void keepCopy(const std::string& name, std::string_view bytes, const std::string& reason);
    /// Replaces the file as a whole: a kill or a full disk leaves the old contents or the new. The folder is made
    /// again if it has gone. A failure is one line on stderr, and false; the bytes are then kept, and written with the
    /// next store of any file or by `storeUnsaved`.
    bool store(const std::string& name, std::string_view bytes);
    /// Tries again to write what a store could not.
    void storeUnsaved();

private:
    std::string pathOf(const std::string& name) const { return folder_ + "/" + name; }
    void setAside(const std::string& name, const std::string& reason);
    /// Writes one file, with a line on stderr when that fails.
    bool write(const std::string& name, std::string_view bytes);
    /// The folder as it stands now, made again and locked anew if it has gone. False, with the reason in `problem`,
    /// when there is none to write in, or when another copy of the game holds the new one.
    bool holdFolder(std::string& problem);
    /// A name beside the file that nothing has yet, or nothing.
    std::optional<std::string> freeNameBeside(const std::string& name, const std::string& suffix) const;

    std::string folder_;
    int folderHandle_ = -1;
    std::map<std::string, std::string> untouchable_;  ///< Files that must not be written over, and why.
    std::set<std::string> forbidden_;                 ///< Files that the game may not read, and so must not write over.
    std::map<std::string, std::string> unsaved_;
};

}  // namespace platform

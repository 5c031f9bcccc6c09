#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Fuzz.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Storage.h"

namespace {

namespace fs = std::filesystem;

/// Reads the input a byte at a time; past its end every byte is 0.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
    unsigned next() { return bytes_.empty() ? 0 : static_cast<unsigned char>(take(1)[0]); }
    std::string_view take(std::size_t count) {
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(taken.size());
        return taken;
    }
    bool empty() const { return bytes_.empty(); }

private:
    std::string_view bytes_;
};

const char* const kNames[] = {"save.json", "save.json.tmp", "save.json.unreadable-1", "save.json.newer-1"};

/// Puts something at one of the names that the storage uses: a file, a link out of the folder, a pipe or a folder.
void plant(Bytes& input, const std::string& folder, const std::string& outside) {
    const std::string path = folder + "/" + kNames[input.next() % std::size(kNames)];
    std::error_code ignored;
    fs::remove_all(path, ignored);
    switch (input.next() % 5) {
        case 0:
            std::ofstream(path, std::ios::binary) << input.take(input.next());
            break;
        case 1:
            fs::create_symlink(outside, path, ignored);
            break;
        case 2:
            fs::create_hard_link(outside, path, ignored);
            break;
        case 3:
            mkfifo(path.c_str(), 0600);
            break;
        default:
            fs::create_directory(path, ignored);
    }
}

}  // namespace

// Setting aside, copying and replacing the save, among whatever may stand in the folder: no call waits for ever, a
// file outside the folder is never written, and a save that is stored reads back as it was.
void fuzz(std::string_view bytes) {
    const platform::TemporaryFolder folder;
    const std::string outside = folder.path() + "/outside";
    const std::string data = folder.path() + "/data";
    std::ofstream(outside) << "outside";
    fs::create_directory(data);
    Bytes input(bytes);
    platform::Storage storage(data);
    std::string loaded;
    while (!input.empty()) {
        switch (input.next() % 4) {
            case 0:
                plant(input, data, outside);
                break;
            case 1:
                storage.load("save.json", [&](std::string_view text) {
                    if (text.starts_with('!')) throw std::runtime_error("refused");
                    loaded = text;
                });
                break;
            case 2: {
                const std::string save(input.take(input.next()));
                if (storage.store("save.json", save) && platform::readFile(data + "/save.json") != save) std::abort();
                break;
            }
            default:
                storage.keepCopy("save.json", input.take(input.next()), "fuzzing");
        }
    }
    // Nothing writes the file again, so a write through a link at any step shows at the end.
    if (platform::readFile(outside) != "outside") std::abort();
}

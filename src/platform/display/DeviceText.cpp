/*
 * Renders text with SDL_ttf into textures. The first text that is not empty creates one shared
 * library, which lists the `.ttf` files of the font folders once and then opens each family and
 * size on demand. `DeviceText` keeps its texture and renders again only when its text changes.
 */
#include "platform/display/DeviceText.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>

#include "platform/Sdl.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The device's fonts, opened as they are asked for.
class FontLibrary {
public:
    FontLibrary() : started_(TTF_Init() == 0) {
        for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"}) {
            std::error_code error;
            // A folder that is missing or cannot be opened gives the end iterator, so the loop is
            // skipped.
            for (fs::recursive_directory_iterator file(folder, error), end; file != end; file.increment(error)) {
                // Keyed by file name without extension; `emplace` keeps the first file of a name,
                // so earlier folders win.
                if (file->path().extension() == ".ttf") files_.emplace(file->path().stem().string(), file->path());
            }
        }
    }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() {
        // Fonts must close before `TTF_Quit`; left to the member's own destructor, they would
        // close after it.
        open_.clear();
        if (started_) TTF_Quit();
    }

    TTF_Font* open(const std::string& family, int size) {
        if (!started_ || files_.empty()) return nullptr;
        auto& font = open_[{family, size}];
        // A font that fails to open leaves an empty entry, and the next call tries again.
        if (!font) font.reset(TTF_OpenFont(fileOf(family).c_str(), size));
        return font.get();
    }

private:
    const fs::path& fileOf(const std::string& family) const {
        for (const char* name : {family.c_str(), "DejaVuSans", "LiberationSans-Regular", "NotoSans-Regular"}) {
            if (const auto found = files_.find(name); found != files_.end()) return found->second;
        }
        return files_.begin()->second;
    }

    bool started_;
    std::map<std::string, fs::path> files_;
    std::map<std::pair<std::string, int>, sdl::Owner<TTF_Font, TTF_CloseFont>> open_;
};

}  // namespace

Texture renderDeviceText(std::string_view text, const DeviceFont& font) {
    if (text.empty()) return {};
    static FontLibrary library;
    TTF_Font* face = library.open(font.family, font.size);
    if (!face) return {};
    const Pixel ink = Pixel::of(font.color);
    // SDL_ttf needs a terminating zero, which a view need not have.
    const std::string terminated(text);
    // Wrapped text comes back as wide as the wrapping, so a line that fits is not wrapped.
    int lineWidth = 0;
    TTF_SizeUTF8(face, terminated.c_str(), &lineWidth, nullptr);
    // With a `wrapWidth` of 200, a line of 150 passes 0 and one of 260 passes 200.
    const int wrapWidth = lineWidth > font.wrapWidth ? font.wrapWidth : 0;
    const sdl::Surface surface(
        TTF_RenderUTF8_Blended_Wrapped(face, terminated.c_str(), {ink.r, ink.g, ink.b, 255}, wrapWidth));
    return surface ? Texture::of(sdl::copyOf(*surface)) : Texture{};
}

DeviceText::DeviceText(DeviceFont font, std::string_view text) : font_(std::move(font)) {
    setText(text);
}

void DeviceText::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    texture = renderDeviceText(text_, font_);
}

}  // namespace platform

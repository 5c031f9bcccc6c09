#include <dlfcn.h>
#include <unistd.h>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Window;

namespace {

void countPicture() {
    if (write(STDOUT_FILENO, ".", 1) != 1) _exit(1);
}

}  // namespace

// Preloaded into an SDL program, writes one byte to its standard output for every picture it has presented: whole,
// or in the rectangles that changed.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    countPicture();
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rectangles, int rectangleCount) {
    static const auto update =
        reinterpret_cast<int (*)(SDL_Window*, const SDL_Rect*, int)>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
    const int result = update(window, rectangles, rectangleCount);
    countPicture();
    return result;
}

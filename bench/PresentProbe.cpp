#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

// Preloaded into an SDL program, writes one byte to its standard output for every picture it has presented.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    if (write(STDOUT_FILENO, ".", 1) != 1) _exit(1);
}

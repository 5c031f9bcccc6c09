#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/display/Bitmap.h"

// For the platform's own source files only.
namespace platform::sdl {

template <auto Free>
struct Freer {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

/// Owns an object of a C library.
template <class T, auto Free>
using Owner = std::unique_ptr<T, Freer<Free>>;

using Surface = Owner<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

template <class T>
T* checked(T* result, const std::string& what) {
    if (!result) fail(what);
    return result;
}

/// A surface over the bitmap's own pixels.
Surface surfaceOver(const Bitmap& bitmap);
Bitmap copyOf(SDL_Surface& surface);

}  // namespace platform::sdl

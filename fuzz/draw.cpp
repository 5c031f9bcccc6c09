#include <cstdio>
#include <cstdlib>

#include "Fuzz.h"
#include "support/RandomScene.h"

// A scene and its frames from the bytes: a window that keeps its picture, one that draws each frame in full and one
// whose renderer draws everything must each show what the renderer draws of that frame alone.
void fuzz(std::string_view bytes) {
    constexpr int kFrames = 12;
    if (const auto difference = firstDifference(bytes, kFrames)) {
        std::fprintf(stderr, "the drawing differs from the renderer's own: %s\n", difference->c_str());
        std::abort();
    }
}

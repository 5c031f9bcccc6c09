#pragma once

#include <cstdlib>

/// How long an endurance test goes on: briefly, unless TUMBLEWICK_LONG is set in the environment.
inline int rounds(int shortForm, int longForm) {
    return std::getenv("TUMBLEWICK_LONG") ? longForm : shortForm;
}

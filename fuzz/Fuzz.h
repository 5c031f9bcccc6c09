/*
 * Adapts libFuzzer's entry point to `fuzz`, passing the input's bytes on as a view, without
 * copying them.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// Each fuzzer defines this.
void fuzz(std::string_view bytes);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {  // NOLINT(misc-definitions-in-headers)
    fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}

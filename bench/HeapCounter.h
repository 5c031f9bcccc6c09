#pragma once

#include <cstdint>

/// How often this process has asked the heap for memory, through `new` or `malloc`.
std::int64_t heapAllocations();
/// The bytes that it holds now.
std::int64_t heapBytes();

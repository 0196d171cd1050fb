#pragma once

#include <cstdint>

namespace probe {

/// How many blocks this thread has taken from the heap so far. The probe counts every plain `new`, so that a frame
/// that allocates can be told from one that does not.
std::uint64_t AllocationsSoFar();

/// False in a build whose sanitizer brings its own allocator, where the count stays at 0.
bool AreAllocationsCounted();

}  // namespace probe

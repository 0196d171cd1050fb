#pragma once

#include <cstddef>

namespace engine {

/// How many trackable objects of every kind are alive now.
std::size_t LiveTrackableCount();

}  // namespace engine

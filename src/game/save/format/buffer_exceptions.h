#pragma once

#include <stdexcept>

namespace game {

/// A field id, type, name or type code is wrong.
class BufferSerializationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bytes cannot be what a writer wrote: they end early, repeat an id or hold an impossible value.
class BufferCorruptedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A write was attempted after the root scope was closed.
class BufferClosedException : public std::runtime_error {
public:
    BufferClosedException() : std::runtime_error("") {}
};

}  // namespace game

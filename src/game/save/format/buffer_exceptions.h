#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace game {

/// What the faults of the saved format have in common: a message, which may be empty, and the fault that led to this
/// one, if there was one.
class BufferException : public std::runtime_error {
public:
    BufferException() : std::runtime_error("") {}
    explicit BufferException(const std::string& message) : std::runtime_error(message) {}
    BufferException(const std::string& message, std::exception_ptr innerException)
        : std::runtime_error(message), _innerException(std::move(innerException)) {}

    /// Null unless the fault was raised while handling another.
    const std::exception_ptr& InnerException() const { return _innerException; }

private:
    std::exception_ptr _innerException;
};

/// A field id, type, name or type code is wrong.
class BufferSerializationException : public BufferException {
public:
    using BufferException::BufferException;
};

/// The bytes cannot be what a writer wrote: they end early, repeat an id or hold an impossible value.
class BufferCorruptedException : public BufferException {
public:
    using BufferException::BufferException;
};

/// A write was attempted after the root scope was closed. The writer raises it without a message.
class BufferClosedException : public BufferException {
public:
    using BufferException::BufferException;
};

}  // namespace game

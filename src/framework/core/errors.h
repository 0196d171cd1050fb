#pragma once

#include <stdexcept>
#include <string>

namespace framework {

/// An operation was asked of an object in a state that does not allow it.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// An argument was refused; the text names it.
class InvalidArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
    InvalidArgumentError(const std::string& message, const std::string& argument)
        : std::invalid_argument(message + " (" + argument + ")") {}
};

/// A required argument was null.
class MissingArgumentError : public InvalidArgumentError {
public:
    explicit MissingArgumentError(const std::string& argument)
        : InvalidArgumentError("Value cannot be null.", argument) {}
};

}  // namespace framework

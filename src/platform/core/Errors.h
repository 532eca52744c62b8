#pragma once
// Programming errors that the host reports at the frame boundary before exiting non-zero.
#include <stdexcept>
#include <string>

namespace platform {

// An impossible state of a state machine.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};

// A handle was dereferenced after its target was destroyed (or was never set).
class MissingReferenceError : public std::logic_error {
public:
    explicit MissingReferenceError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace platform

#pragma once
// Where the preference store keeps its values between runs: a file, the browser's storage, or
// nothing at all (tests). The store hands a back-end the whole set of values at once.
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace platform {

// A stored value keeps the type it was set with: int, float or string.
using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

class PrefBackend {
public:
    virtual ~PrefBackend() = default;

    // The values stored by an earlier run. A back-end reports its own load problems to the log
    // and starts empty rather than fail the game.
    virtual PrefValues Load() = 0;

    // Writes the whole set. On failure returns false with `error` naming what and why; the
    // store keeps the values and tries again later.
    virtual bool Store(const PrefValues& values, std::string& error) = 0;
};

}  // namespace platform

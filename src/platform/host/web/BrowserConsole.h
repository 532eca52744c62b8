#pragma once
// The debug log in the browser's console at its own levels: info lines as console.log,
// warnings as console.warn, errors as console.error (the page's standard error would make
// every line an error).
#include <string_view>

#include "platform/core/Log.h"

namespace platform {

class BrowserConsole {
public:
    // Sends the log here from now on.
    static void Install();
    static void Write(LogLevel level, std::string_view text);
};

}  // namespace platform

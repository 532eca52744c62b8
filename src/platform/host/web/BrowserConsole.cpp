/*
 * Routes the log into the browser's console: Install registers Write as the sink, and Write
 * prefixes the level's name and hands the line to JavaScript.
 */
#include "platform/host/web/BrowserConsole.h"

#include <emscripten.h>

#include <string>

namespace platform {

namespace {
// clang-format off
EM_JS(void, carryon_console_write, (int level, const char* text, int length), {
    var line = UTF8ToString(text, length);
    if (level === 2) console.error(line);
    else if (level === 1) console.warn(line);
    else console.log(line);
});
// clang-format on

int LevelCode(LogLevel level) {
    // These numbers must match the comparisons in carryon_console_write.
    switch (level) {
        case LogLevel::Error:
            return 2;
        case LogLevel::Warning:
            return 1;
        default:
            return 0;
    }
}
}  // namespace

void BrowserConsole::Install() { Log::SetSink(&BrowserConsole::Write); }

void BrowserConsole::Write(LogLevel level, std::string_view text) {
    const std::string line = std::string("[") + Log::LevelName(level) + "] " + std::string(text);
    // UTF8ToString reads at most this many bytes, but a zero byte inside the text ends the line
    // early.
    carryon_console_write(LevelCode(level), line.data(), static_cast<int>(line.size()));
}

}  // namespace platform

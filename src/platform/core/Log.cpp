/*
 * Passes each line to the installed sink, or to standard error when there is none. The switch and
 * the sink are function-local statics, created on first use, so logging also works while other
 * globals are being constructed.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {
bool& EnabledFlag() {
    static bool enabled = true;
    return enabled;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (level == LogLevel::Info && !EnabledFlag()) return;
    if (CurrentSink()) {
        CurrentSink()(level, text);
        return;
    }
    // A string_view need not end in a zero byte, so its length goes in as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                 text.data());
}

void Log::SetEnabled(bool enabled) { EnabledFlag() = enabled; }
bool Log::IsEnabled() { return EnabledFlag(); }
void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
Log::Sink Log::ReplaceSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace platform

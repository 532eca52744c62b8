#pragma once
// The debug log: three levels, one process-wide switch for the info lines, a replaceable sink.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // When off, info lines are dropped; warnings and errors always show, since a fault that
    // says nothing (a scene that fails to load, a save that fails) is worse than a noisy log.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Replaces where lines go (standard error by default); an empty sink restores it.
    static void SetSink(Sink sink);
    // The same, handing back the sink it replaces, so that a scope can put it back.
    static Sink ReplaceSink(Sink sink);
    static const char* LevelName(LogLevel level);
};

}  // namespace platform

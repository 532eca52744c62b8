#pragma once
// Collects debug log lines for the life of a test scope, then puts back the sink it replaced (an
// outer capture goes on collecting) and switches the info lines back on (the object pool
// switches them off).
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace testsupport {

class LogCapture {
public:
    LogCapture() {
        previous_ =
            platform::Log::ReplaceSink([this](platform::LogLevel level, std::string_view text) {
                Lines.emplace_back(text);
                Levels.push_back(level);
                if (level == platform::LogLevel::Error) errors_.emplace_back(text);
            });
    }
    ~LogCapture() {
        platform::Log::SetSink(std::move(previous_));
        platform::Log::SetEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view part) const { return Count(part) > 0; }
    bool Contains(platform::LogLevel level, std::string_view part) const {
        for (std::size_t i = 0; i < Lines.size(); ++i) {
            if (Levels[i] == level && Lines[i].find(part) != std::string::npos) return true;
        }
        return false;
    }
    // Lines that hold `part`.
    int Count(std::string_view part) const {
        int n = 0;
        for (const auto& l : Lines) n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    std::size_t Count() const { return Lines.size(); }
    const std::vector<std::string>& Errors() const { return errors_; }
    void Clear() {
        Lines.clear();
        Levels.clear();
        errors_.clear();
    }

    std::vector<std::string> Lines;  // the texts, in order
    std::vector<platform::LogLevel> Levels;

private:
    std::vector<std::string> errors_;
    platform::Log::Sink previous_;
};

}  // namespace testsupport

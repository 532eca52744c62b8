#pragma once
// Collects debug log lines for the life of a test scope, then restores the default sink.
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace testsupport {

class LogCapture {
public:
    LogCapture() {
        platform::Log::SetSink(
            [this](platform::LogLevel, std::string_view text) { Lines.emplace_back(text); });
    }
    ~LogCapture() { platform::Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& part) const {
        for (const auto& l : Lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> Lines;
};

}  // namespace testsupport

#pragma once
// Error reports to the debug log.
#include <string>
#include <string_view>

class CError {
public:
    static CError& GetInstance();

    // "Error: " and the code, as an info line.
    void ReportError(int code) const;
    void ReportError(std::string_view code) const;
    // Through CLog, so it follows its switch.
    void Log(std::string_view str) const;
    // An error line.
    void LogError(std::string_view str) const;
};

/*
 * Sends error codes and texts to the log through one shared instance. ReportError writes at info
 * level, LogError at error level, and Log goes through CLog.
 */
#include "services/performance/CError.h"

#include "platform/core/Log.h"
#include "services/performance/CLog.h"

CError& CError::GetInstance() {
    static CError instance;
    return instance;
}

void CError::ReportError(int code) const { ReportError(std::to_string(code)); }

void CError::ReportError(std::string_view code) const {
    platform::Log::Info("Error: " + std::string(code));
}

void CError::Log(std::string_view str) const { CLog::GetInstance().Log(str); }

void CError::LogError(std::string_view str) const { platform::Log::Error(str); }

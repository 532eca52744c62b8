/*
 * Forwards text to the platform's info log while its switch is on.
 */
#include "services/performance/CLog.h"

#include "platform/core/Log.h"

CLog& CLog::GetInstance() {
    static CLog instance;
    return instance;
}

void CLog::Log(std::string_view val) const {
    if (LogEn) platform::Log::Info(val);
}

#pragma once
// A debug-log front-end that can be switched off as a whole.
#include <string_view>

class CLog {
public:
    static CLog& GetInstance();

    void SetLogEn(bool val) { LogEn = val; }
    // An info line, when switched on.
    void Log(std::string_view val) const;

    bool LogEn = true;
};

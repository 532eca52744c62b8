#pragma once
// Runs one call of a back-end into its SDK so that nothing the SDK throws reaches the analytics
// manager's caller: the error is written to the debug log and the event is dropped.
#include <exception>
#include <string>

#include "platform/core/Log.h"

class CAnalyticsCallGuard {
public:
    template <class Call>
    static void Run(const char* back_end, const char* what, Call&& call) noexcept {
        try {
            call();
        } catch (const std::exception& error) {
            Report(back_end, what, error.what());
        } catch (...) {
            Report(back_end, what, "an unknown error");
        }
    }

private:
    static void Report(const char* back_end, const char* what, const char* error) noexcept {
        try {
            platform::Log::Error(std::string(back_end) + ": " + what + " failed (" + error +
                                 "); the event is dropped");
        } catch (...) {
            // Not even the line could be made: dropping the event is all that is left.
        }
    }
};

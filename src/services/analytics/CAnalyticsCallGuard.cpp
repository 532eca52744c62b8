/*
 * Calls the given function at once and turns whatever it throws into an error line, so the caller
 * carries on as after a normal return.
 */
#include "services/analytics/CAnalyticsCallGuard.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

void CAnalyticsCallGuard::Run(const char* back_end, const char* what,
                              platform::FunctionRef<void()> call) noexcept {
    try {
        call();
    } catch (const std::exception& error) {
        Report(back_end, what, error.what());
    } catch (...) {
        Report(back_end, what, "an unknown error");
    }
}

void CAnalyticsCallGuard::Report(const char* back_end, const char* what,
                                 const char* error) noexcept {
    // Building the message can itself throw, for instance when memory runs out, and an exception
    // leaving a noexcept function would end the program.
    try {
        platform::Log::Error(std::string(back_end) + ": " + what + " failed (" + error +
                             "); the event is dropped");
    } catch (...) {
        // Not even the line could be made: dropping the event is all that is left.
    }
}

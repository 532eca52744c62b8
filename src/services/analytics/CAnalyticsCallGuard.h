#pragma once
// Runs one call of a back-end into its SDK so that nothing the SDK throws reaches the analytics
// manager's caller: the error is written to the debug log and the event is dropped.
#include "platform/core/FunctionRef.h"

class CAnalyticsCallGuard {
public:
    static void Run(const char* back_end, const char* what,
                    platform::FunctionRef<void()> call) noexcept;

private:
    static void Report(const char* back_end, const char* what, const char* error) noexcept;
};

/*
 * Turns the application's start and stop into a bool plus one line of text, by passing each
 * through RunGuarded with a fixed name for the place.
 */
#include "platform/host/FrameGuard.h"

#include "platform/host/HostedApp.h"

namespace platform {

std::string FatalReport(std::string_view what, std::string_view where) {
    std::string report = "fatal: ";
    report += what;
    report += " (";
    report += where;
    report += ")";
    return report;
}

std::string FrameWhere(long long frame_number) { return "frame " + std::to_string(frame_number); }

bool StartGuarded(HostedApp& app, World& world, std::string& report) {
    std::string refusal;
    bool started = false;
    if (!RunGuarded([&] { started = app.Start(world, refusal); }, [] { return "start-up"; },
                    report)) {
        return false;
    }
    // Reached only when Start returned without throwing, so a fatal report is not overwritten
    // here; a successful start leaves `report` as it was.
    if (!started) report = "start-up failed: " + (refusal.empty() ? "no reason given" : refusal);
    return started;
}

bool StopGuarded(HostedApp& app, World& world, std::string& report) {
    return RunGuarded([&] { app.Stop(world); }, [] { return "shut-down"; }, report);
}

}  // namespace platform

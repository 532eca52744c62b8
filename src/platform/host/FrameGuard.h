#pragma once
// The frame boundary where a host catches what escaped the game: a programming error
// (NotImplementedError, MissingReferenceError, any other exception) ends the run with one report
// line instead of crashing half-way through a frame.
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class HostedApp;
class World;

// "fatal: <what> (<where>)", e.g. "fatal: no state for Idle (frame 12)".
std::string FatalReport(std::string_view what, std::string_view where);

// Runs `step()`. When it throws, `report` gets the FatalReport naming `where()` and the result
// is false. `where` is only called on failure, so a steady frame builds no text.
template <class Step, class Where>
bool RunGuarded(Step&& step, Where&& where, std::string& report) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const std::exception& error) {
        report = FatalReport(error.what(), where());
    } catch (...) {
        report = FatalReport("an exception that is not a std::exception", where());
    }
    return false;
}

// The `where` of a frame: "frame N", counted from 1.
std::string FrameWhere(long long frame_number);

// Starts `app` in `world`. False with `report` set when it refused ("start-up failed: <why>")
// or threw ("fatal: <what> (start-up)").
bool StartGuarded(HostedApp& app, World& world, std::string& report);
// Stops `app`. False with `report` set when it threw ("fatal: <what> (shut-down)").
bool StopGuarded(HostedApp& app, World& world, std::string& report);

}  // namespace platform

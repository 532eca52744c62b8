#pragma once
// The exit codes every host and the executable share.
namespace platform {

struct ExitCode {
    static constexpr int Ok = 0;
    // Start-up failed, a frame threw, or there is no display for a window.
    static constexpr int Failure = 1;
    // The command line could not be understood.
    static constexpr int BadUsage = 2;
};

}  // namespace platform

#pragma once
// The Adjust SDK's calls as the game makes them: a configuration (app token, environment, log
// level, sending in the background) and the start with it. The installed implementation is the
// recording stand-in unless a test installs another.
#include <string>

namespace platform {

enum class AdjustLogLevel {
    Verbose = 1,
    Debug = 2,
    Info = 3,
    Warn = 4,
    Error = 5,
    Assert = 6,
    Suppress = 7
};

struct AdjustConfig {
    static constexpr const char* EnvironmentSandbox = "sandbox";
    static constexpr const char* EnvironmentProduction = "production";

    std::string AppToken;
    std::string Environment;
    bool AllowSuppressLogLevel = false;
    AdjustLogLevel LogLevel = AdjustLogLevel::Info;
    bool SendInBackground = false;
};

class AdjustApi {
public:
    virtual ~AdjustApi() = default;

    virtual void Start(const AdjustConfig& config) = 0;
    virtual bool IsStarted() const = 0;

    // The implementation in use; null puts the recording stand-in back.
    static AdjustApi& Current();
    static void Install(AdjustApi* api);
};

}  // namespace platform

#pragma once
// The button names the application reports with LogButtonClick.
class CAnalyticsCommonButtonNames {
public:
    static constexpr const char* SkipOnGamePlay = "skipongamelay";
    static constexpr const char* SkipAfterGamePlay = "skipaftergamelay";
    static constexpr const char* RestartOnGamePlay = "restartongamelay";
    static constexpr const char* RestartAfterGamePlay = "restartaftergamelay";
};

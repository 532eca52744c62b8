#pragma once
// The GameAnalytics SDK's calls as the game makes them: design, progression and ad events and
// three custom dimensions whose allowed values are configured before initialisation. The
// installed implementation is the recording stand-in unless a test installs another.
#include <string>
#include <vector>

namespace platform {

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class GAAdAction {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6
};
enum class GAAdType {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6
};

class GameAnalyticsApi {
public:
    virtual ~GameAnalyticsApi() = default;

    // `slot` is 1, 2 or 3; `values` are the only ones SetCustomDimension may give it later.
    virtual void ConfigureAvailableCustomDimensions(int slot,
                                                    const std::vector<std::string>& values) = 0;
    virtual void Initialize(const std::string& game_key, const std::string& secret_key) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void NewDesignEvent(const std::string& event_id) = 0;
    virtual void NewDesignEvent(const std::string& event_id, float value) = 0;
    // Segments 2 and 3 may be empty, segment 3 only when segment 2 is.
    virtual void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02,
                                     const std::string& progression03, int score) = 0;
    virtual void NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdk_name,
                            const std::string& placement) = 0;
    // The empty text clears the dimension.
    virtual void SetCustomDimension(int slot, const std::string& value) = 0;

    // The implementation in use; null puts the recording stand-in back.
    static GameAnalyticsApi& Current();
    static void Install(GameAnalyticsApi* api);
};

}  // namespace platform

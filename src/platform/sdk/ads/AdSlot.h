#pragma once
// One kind of ad of the simulated network as a real network caches it: a load is asked for at
// once, its outcome comes after the load delay (an ad with the chance of the fill rate, else a
// new try after the same delay), and showing the ad uses it up. The next load starts when the
// shown ad is over (hidden or failed), not when it is taken.
#include <cstdint>
#include <string>

#include "platform/core/Random.h"

namespace platform {

struct SimulatedAdsSettings;

class AdSlot {
public:
    enum class State { Loading, Ready, InUse };

    // `kind` names the ads in their ids: "sim-<kind>-<n>".
    explicit AdSlot(std::string kind) : kind_(std::move(kind)) {}

    // Starts a load at `now` (seconds).
    void Load(double now, const SimulatedAdsSettings& settings);
    // Finishes a load whose time has come; true when an ad arrived just now.
    bool Step(double now, const SimulatedAdsSettings& settings, Random& rng);

    State GetState() const { return state_; }
    bool IsReady() const { return state_ == State::Ready; }
    // The loaded ad's id, and which of the creatives it shows.
    const std::string& AdId() const { return ad_id_; }
    int Creative() const { return creative_; }
    // The ready ad goes on the screen; nothing happens when none is ready.
    void Use();
    // The ad in use is over: the next one loads from `now`.
    void Release(double now, const SimulatedAdsSettings& settings);

    // How many creatives the ads choose from (at least one).
    void SetCreativeCount(int count) { creative_count_ = count < 1 ? 1 : count; }

private:
    std::string kind_;
    State state_ = State::Loading;
    double due_sec_ = 0.0;
    int serial_ = 0;
    int creative_ = 0;
    int creative_count_ = 1;
    std::string ad_id_;
};

}  // namespace platform

#pragma once
// Chooses the lane the bot steers to. A plan is a lane to hold, or a lane to hold until it
// reaches its first pickup and another after that; of all of them it takes the one that collects
// the most suitcases and items in the stretch ahead (the nearer the better) and keeps the runner
// and its whole swaying stack clear of obstacles, with a small price on moving, so that it holds
// its lane when nothing calls it away. It plans again every little while as the level unfolds.
// Its style (drawn from the seed) makes it value things a little differently from plan to plan
// and, now and then, stop looking at obstacles for a moment.
#include <cstdint>
#include <vector>

#include "main/autoplay/LaneContacts.h"
#include "main/autoplay/LaneMotion.h"
#include "main/autoplay/LaneView.h"
#include "main/autoplay/PlayStyle.h"
#include "platform/core/Random.h"

class LanePlanner {
public:
    // Lanes lie this far either side of the centre (the steering stops at 3.5 m), this far apart.
    static constexpr float LaneLimitMeter = 3.4f;
    static constexpr float LaneStepMeter = 0.2f;
    // How far past the front of the stack the bot looks.
    static constexpr float HorizonMeter = 25.0f;

    LanePlanner(PlayStyle style, std::uint64_t seed);

    // A new run: the lane held is where the runner is.
    void BeginRun(float command);
    // The lane to steer to now.
    float Plan(const LaneView& view, double now_sec);

    const PlayStyle& Style() const { return style_; }
    float Lane() const { return lane_; }
    // Whether the last plan was made without looking at obstacles.
    bool Lapsing() const { return lapsing_; }

private:
    struct Haul {
        float Worth = 0.0f;
        float FirstTouchSec = -1.0f;  // when the first pickup is reached; < 0: none is
    };

    // The best plan that starts with `lane`, and what it is worth.
    float BestStartingWith(const LaneView& view, float lane) const;
    float Score(const LaneView& view, const LanePath& path, Haul* haul = nullptr) const;
    Haul Collect(const LaneView& view, const LaneMotion& motion) const;
    float HitCost(const LaneView& view, const LaneMotion& motion) const;
    // When the earliest body reaches the `n`-th pickup ahead on this way; negative when none
    // does.
    float TouchTime(const LaneMotion& motion, std::size_t n, float across) const;
    static float Front(const LaneView& view);
    // What every way of this plan shares: the pickups ahead and when the bodies meet them.
    void LookAhead(const LaneView& view);
    static float LaneAt(int index);
    static int LaneCount();
    void DrawWorths(const LaneView& view);
    void UpdateLapse(double now_sec);

    PlayStyle style_;
    platform::Random random_;
    float lane_ = 0.0f;
    double lapse_until_sec_ = -1.0;
    bool lapsing_ = false;
    std::vector<float> worths_;          // this plan's worth of each pickup of the view
    std::vector<std::size_t> by_along_;  // the view's pickups, nearest first
    std::vector<std::size_t> ahead_;     // those of them within the horizon
    LaneContacts contacts_;              // of the pickups ahead and the obstacles
};

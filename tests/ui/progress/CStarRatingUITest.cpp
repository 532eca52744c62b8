#include "ui/progress/CStarRatingUI.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/Animation.h"
#include "platform/scene/World.h"
#include "support/FixedFrames.h"

using platform::Animation;

namespace {

// A rating display with a background and three stars, in 1/16 s frames; the pending rating
// (shared by every instance) starts as it does in a fresh game.
struct Rated {
    static constexpr float FrameSec = 0.0625f;

    explicit Rated(bool enabled = true, int rating_on_awake = CStarRatingUI::NoRating)
        : world(testsupport::FixedFrames(FrameSec)) {
        CStarRatingUI::Rating = 0;
        platform::World::AwakeSuspension suspension(world);
        platform::SceneObject& root = world.CreateObject("Rating");
        background = &Clip(root, "Background");
        for (int i = 0; i < 3; ++i) stars.push_back(&Clip(root, "Star"));
        rating = &root.AddComponent<CStarRatingUI>();
        rating->BackgroundAnimation = background;
        for (Animation* star : stars) rating->StarAnimations.emplace_back(star);
        rating->RatingOnAwake = rating_on_awake;
        rating->SetEnabled(enabled);
    }
    ~Rated() { CStarRatingUI::Rating = 0; }
    Rated(const Rated&) = delete;
    Rated& operator=(const Rated&) = delete;

    Animation& Clip(platform::SceneObject& root, const char* name) {
        auto& animation = world.CreateObject(name, &root).AddComponent<Animation>();
        animation.SetPlayAutomatically(false);
        animation.AddClip("Pop", 0.25f);
        return animation;
    }
    // The frames (counted from now) at which the background and each star began to play.
    struct Starts {
        int background = -1;
        std::vector<int> stars;
    };
    Starts Run(int frames) {
        Starts starts;
        starts.stars.assign(stars.size(), -1);
        for (int frame = 1; frame <= frames; ++frame) {
            world.Frame();
            if (starts.background < 0 && background->IsPlaying()) starts.background = frame;
            for (std::size_t i = 0; i < stars.size(); ++i) {
                if (starts.stars[i] < 0 && stars[i]->IsPlaying()) starts.stars[i] = frame;
            }
        }
        return starts;
    }

    platform::World world;
    Animation* background = nullptr;
    std::vector<Animation*> stars;
    CStarRatingUI* rating = nullptr;
};

TEST(CStarRatingUI, RevealsTheBackgroundThenOneStarEveryHalfSecond) {
    // Taken on the first frame; the background 0.75 s (12 frames) later, the first star 2 s
    // (32 frames) after it, the others 0.5 s (8 frames) apart.
    struct Case {
        const char* name;
        int rating;
        std::vector<int> stars;
    };
    const Case cases[] = {
        {"more than there are stars", 5, {45, 53, 61}},
        {"two", 2, {45, 53, -1}},
        {"none", 0, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rated r(false);
        r.rating->PlayStarRating(c.rating, true);
        const Rated::Starts starts = r.Run(80);
        EXPECT_EQ(starts.background, 13);
        EXPECT_EQ(starts.stars, c.stars);
        EXPECT_FALSE(r.rating->IsEnabled()) << "the reveal runs on without it";
        EXPECT_EQ(CStarRatingUI::Rating, CStarRatingUI::NoRating);
    }
}

TEST(CStarRatingUI, AnEnabledDisplayNeverGivenARatingRevealsNoStar) {
    Rated r;
    const Rated::Starts starts = r.Run(80);
    EXPECT_EQ(starts.background, 13);
    EXPECT_EQ(starts.stars, (std::vector<int>{-1, -1, -1}));
}

TEST(CStarRatingUI, APendingRatingWaitsForAnEnabledDisplay) {
    Rated r(false);
    CStarRatingUI::PlayStarRating(2);
    EXPECT_EQ(r.Run(80).background, -1);
    r.rating->SetEnabled(true);
    EXPECT_EQ(r.Run(80).stars, (std::vector<int>{45, 53, -1}));

    Rated given(true, 3);  // a display that shows its own rating
    EXPECT_EQ(given.Run(80).stars, (std::vector<int>{45, 53, 61}));
}

TEST(CStarRatingUI, ANewRevealStartsFromNothingShown) {
    Rated r;
    r.rating->PlayStarRating(3, true);
    r.Run(50);  // the background and the first star have played
    r.rating->PlayStarRating(1, true);
    r.world.Frame();
    for (Animation* clip : {r.background, r.stars[0], r.stars[1]}) {
        EXPECT_FALSE(clip->IsPlaying());
        EXPECT_EQ(clip->GetState("Pop")->TimeSec, 0.0f) << "rewound";
    }
    const Rated::Starts starts = r.Run(80);
    EXPECT_EQ(starts.background, 12);
    EXPECT_EQ(starts.stars, (std::vector<int>{44, -1, -1})) << "the first reveal is gone";
}

}  // namespace

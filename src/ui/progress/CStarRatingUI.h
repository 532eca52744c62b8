#pragma once
// A rating of 0 to N stars revealed one star at a time: 0.75 s after the rating is given the
// background animation plays, 2 s later the first star's, then one more every 0.5 s, up to the
// rating (capped at the number of stars). The pending rating is shared by every instance: an
// enabled component plays it on its next frame and then disables itself (the reveal goes on).
// It starts at 0, so an enabled component that was never given a rating plays the background
// and no star. A new reveal stops the one running and starts from nothing shown: the background
// and the stars are stopped and rewound.
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CStarRatingUI : public platform::Component {
public:
    static constexpr float BackgroundDelaySec = 0.75f;
    static constexpr float FirstStarDelaySec = 2.0f;
    static constexpr float StarIntervalSec = 0.5f;
    static constexpr int NoRating = -1;

    // The single instance; the last one created wins.
    static inline platform::Ref<CStarRatingUI> Instance;
    // The pending rating; NoRating when there is none.
    static inline int Rating = 0;

    // --- per scene ---
    platform::Ref<platform::Animation> BackgroundAnimation;
    std::vector<platform::Ref<platform::Animation>> StarAnimations;
    // A rating to give when the component is created (NoRating: none), for a scene that shows a
    // rating by itself.
    int RatingOnAwake = NoRating;

    // Gives the rating and enables or disables this component.
    void PlayStarRating(int rating, bool enable);
    // Gives the rating, which an enabled component plays on its next frame.
    static void PlayStarRating(int rating) { Rating = rating; }

    void Awake() override;
    void Update() override;
    // Fields: "BackgroundAnimation", "StarAnimations" (references to objects with an Animation),
    // "RatingOnAwake".
    void ReadFields(platform::FieldReader& fields) override;

private:
    platform::Routine RevealCr(int rating);
    void HideAll();
    static void Play(const platform::Ref<platform::Animation>& animation);
    static void StopAndRewind(const platform::Ref<platform::Animation>& animation);

    platform::RoutineHandle reveal_;
};

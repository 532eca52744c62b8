/*
 * Hands a rating from the static Rating to a routine: Update takes the value, restarts the reveal
 * with it and clears it, and the routine's waits set the pace.
 */
#include "ui/progress/CStarRatingUI.h"

#include <algorithm>

#include "platform/scene/FieldReader.h"

void CStarRatingUI::ReadFields(platform::FieldReader& fields) {
    fields.Read("BackgroundAnimation", BackgroundAnimation);
    fields.Read("StarAnimations", StarAnimations);
    fields.Read("RatingOnAwake", RatingOnAwake);
}

void CStarRatingUI::Awake() {
    Instance = this;
    if (RatingOnAwake != NoRating) PlayStarRating(RatingOnAwake);
}

void CStarRatingUI::PlayStarRating(int rating, bool enable) {
    PlayStarRating(rating);
    SetEnabled(enable);
}

void CStarRatingUI::Update() {
    // With nothing pending the component stays enabled and looks again on the next frame.
    if (Rating < 0) return;
    StopRoutine(reveal_);
    HideAll();
    reveal_ = StartRoutine(RevealCr(Rating));
    // Cleared so that enabling the component again without a new rating doesn't repeat the reveal.
    Rating = NoRating;
    SetEnabled(false);
}

platform::Routine CStarRatingUI::RevealCr(int rating) {
    co_await platform::Seconds(BackgroundDelaySec);
    Play(BackgroundAnimation);
    co_await platform::Seconds(FirstStarDelaySec);
    // For a rating of 2 the stars play 2.75 s and 3.25 s after the reveal starts; a rating of 5
    // with 3 stars gives 3.
    const int stars = std::min(rating, static_cast<int>(StarAnimations.size()));
    for (int i = 0; i < stars; ++i) {
        Play(StarAnimations[static_cast<std::size_t>(i)]);
        co_await platform::Seconds(StarIntervalSec);
    }
}

void CStarRatingUI::HideAll() {
    StopAndRewind(BackgroundAnimation);
    for (const platform::Ref<platform::Animation>& star : StarAnimations) StopAndRewind(star);
}

void CStarRatingUI::Play(const platform::Ref<platform::Animation>& animation) {
    if (platform::Animation* a = animation.Get()) a->Play();
}

void CStarRatingUI::StopAndRewind(const platform::Ref<platform::Animation>& animation) {
    platform::Animation* a = animation.Get();
    if (!a) return;
    a->Stop();
    a->Rewind(a->DefaultClip());
}

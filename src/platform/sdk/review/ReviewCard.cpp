/*
 * Turns a request counter into a card on screen by polling: Awake notes the current count and
 * hides the card, Update shows the card when the count has changed and closes it when its time is
 * up. Whether the card is up is read from the card object itself, so there is no second flag to
 * keep in step.
 */
#include "platform/sdk/review/ReviewCard.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/review/ReviewDialog.h"
#include "platform/ui/Button.h"

namespace platform {

void ReviewCard::ReadFields(FieldReader& fields) {
    fields.Read("Card", Card);
    fields.ReadClamped("ShowSec", ShowSec, 0.1f, 60.0f);
}

void ReviewCard::Awake() {
    // Only requests from now on: one made before this scene is not shown again.
    requests_seen_ = ReviewDialog::RequestCount();
    SceneObject* card = Card.Get();
    if (!card) {
        Log::Error("ReviewCard on \"" + Name() + "\": Card is not assigned");
        return;
    }
    card->SetActive(false);
    if (Button* button = card->GetComponent<Button>()) {
        // The listener is held by the card's button, not by this component, so it keeps a Ref and
        // checks it at each tap instead of capturing a bare pointer.
        const Ref<ReviewCard> self(this);
        button->OnClick().AddListener([self] {
            if (ReviewCard* review_card = self.Get()) review_card->Close();
        });
    }
}

void ReviewCard::Update() {
    // Several requests between two updates show the card once; one that arrives while it is up
    // restarts its time.
    if (ReviewDialog::RequestCount() != requests_seen_) {
        requests_seen_ = ReviewDialog::RequestCount();
        Show();
    }
    if (IsShown() && Time().UnscaledTimeSinceStart() - shown_at_sec_ >= ShowSec) Close();
}

void ReviewCard::Show() {
    SceneObject* card = Card.Get();
    if (!card) return;
    card->SetActive(true);
    shown_at_sec_ = Time().UnscaledTimeSinceStart();
}

void ReviewCard::Close() {
    if (SceneObject* card = Card.Get()) card->SetActive(false);
}

bool ReviewCard::IsShown() const {
    const SceneObject* card = Card.Get();
    return card && card->ActiveSelf();
}

}  // namespace platform

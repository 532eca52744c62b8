#pragma once
// Hands review requests to the platform's review dialog (here its stand-in, which records them
// and shows a mock card). Store rating has no stand-in and does nothing.
#include "platform/scene/Component.h"
#include "services/review/IAppReview.h"

class CNativeAppReviewImplementor : public platform::Component, public IAppReview {
public:
    void AskForReview() override;
    void AskForReviewNow() override;
    void RequestStoreRating() {}
};

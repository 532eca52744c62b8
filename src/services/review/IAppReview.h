#pragma once
// What asks the platform to show its in-app review dialog.
class IAppReview {
public:
    virtual ~IAppReview() = default;
    virtual void AskForReview() = 0;
    virtual void AskForReviewNow() = 0;
};

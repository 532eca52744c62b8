/*
 * Forwards both kinds of review request to the platform's dialog; they differ only in the timing
 * passed.
 */
#include "services/review/CNativeAppReviewImplementor.h"

#include "platform/sdk/review/ReviewDialog.h"

void CNativeAppReviewImplementor::AskForReview() {
    platform::ReviewDialog::Request(platform::ReviewDialog::Timing::WhenConvenient);
}

void CNativeAppReviewImplementor::AskForReviewNow() {
    platform::ReviewDialog::Request(platform::ReviewDialog::Timing::Now);
}

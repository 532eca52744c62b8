/*
 * Keeps the request count and the last timing in file-local variables shared by the whole process,
 * so a reader such as ReviewCard notices new requests by comparing counts instead of registering a
 * callback.
 */
#include "platform/sdk/review/ReviewDialog.h"

#include "platform/core/Log.h"

namespace platform {

namespace {

int request_count = 0;
ReviewDialog::Timing last_timing = ReviewDialog::Timing::WhenConvenient;

}  // namespace

void ReviewDialog::Request(Timing timing) {
    ++request_count;
    last_timing = timing;
    Log::Info(timing == Timing::Now ? "Review dialog: requested now"
                                    : "Review dialog: requested when convenient");
}

int ReviewDialog::RequestCount() { return request_count; }

ReviewDialog::Timing ReviewDialog::LastTiming() { return last_timing; }

void ReviewDialog::Reset() {
    request_count = 0;
    last_timing = Timing::WhenConvenient;
}

}  // namespace platform

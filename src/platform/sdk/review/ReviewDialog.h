#pragma once
// The platform's in-app review dialog, as a stand-in: it records each request (how many, and
// whether it was asked for now or when convenient) and writes an info line. A ReviewCard in the
// scene shows a mock of the dialog for each new request.
namespace platform {

class ReviewDialog {
public:
    enum class Timing { WhenConvenient, Now };

    static void Request(Timing timing);
    // Requests since the process started (or the last Reset).
    static int RequestCount();
    static Timing LastTiming();
    // Forgets every request (tests).
    static void Reset();
};

}  // namespace platform

#pragma once
// The haptics back-end of tests: installed for the life of the object, it keeps every request
// it is handed, in order, and plays nothing.
#include <vector>

#include "platform/sdk/haptics/HapticsBackend.h"

namespace testsupport {

class RecordingHaptics : public platform::HapticsBackend {
public:
    RecordingHaptics() { Install(this); }
    ~RecordingHaptics() override { Install(nullptr); }
    RecordingHaptics(const RecordingHaptics&) = delete;
    RecordingHaptics& operator=(const RecordingHaptics&) = delete;

    void Play(const platform::HapticRequest& request) override { Requests.push_back(request); }

    std::vector<platform::HapticTypes> Types() const {
        std::vector<platform::HapticTypes> types;
        for (const auto& r : Requests) types.push_back(r.Type);
        return types;
    }

    std::vector<platform::HapticRequest> Requests;
};

}  // namespace testsupport

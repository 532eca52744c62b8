#include "platform/sdk/ads/AdSlot.h"

#include "platform/sdk/ads/SimulatedAdsSettings.h"

namespace platform {

void AdSlot::Load(double now, const SimulatedAdsSettings& settings) {
    state_ = State::Loading;
    due_sec_ = now + settings.LoadDelaySec;
}

bool AdSlot::Step(double now, const SimulatedAdsSettings& settings, Random& rng) {
    if (state_ != State::Loading || now < due_sec_) return false;
    // Drawn even at a fill rate of 1, so that the creatives do not depend on the fill rate.
    const bool filled = rng.Value() < settings.FillRate || settings.FillRate >= 1.0f;
    if (!filled) {
        due_sec_ = now + settings.LoadDelaySec;
        return false;
    }
    state_ = State::Ready;
    creative_ = rng.Range(0, creative_count_);
    ad_id_ = "sim-" + kind_ + "-" + std::to_string(++serial_);
    return true;
}

void AdSlot::Use() {
    if (state_ == State::Ready) state_ = State::InUse;
}

void AdSlot::Release(double now, const SimulatedAdsSettings& settings) { Load(now, settings); }

}  // namespace platform

#pragma once
// Reads the run of the level being played into what the bot plans with (LaneView): the runner
// and its stack, the suitcases and items still to pick up, the obstacles and the conveyors, in the
// coordinates of the level processor's track. The level's tagged pieces are looked up once, when
// the run has started; where they are is read at every plan. It only reads: the bot moves by
// dragging.
#include <cstdint>
#include <vector>

#include "main/autoplay/LaneView.h"
#include "platform/scene/Ref.h"

namespace platform {
class Collider;
class TrackSpline;
class TrackSplineComponent;
class World;
}  // namespace platform

class CLuggage;
class CPackableItem;
class CPlayer;
class CPlayerInputController;

class RunLayoutReader {
public:
    // Finds the started run of the level being played; false while there is none.
    bool Find(platform::World& world);
    void Forget();
    // The run found is still going: its runner and track are there and the run has not ended.
    bool Running() const;
    // The steering command now.
    float Command() const;
    // The run as it stands, into `view` (emptied first), with the track's bend up to
    // `ahead_meter` past the front of the stack.
    void Read(LaneView& view, float ahead_meter);

private:
    // Where a piece of the level was on the track when it was last read: pieces that wait
    // for the runner stand still, and are only read again once they move.
    struct Placed {
        const platform::Collider* Collider = nullptr;
        std::uint64_t Stamp = 0;
        TrackBox Box;
    };
    struct Suitcase {
        platform::Ref<CLuggage> Suitcase;
        Placed Last;
    };
    struct Item {
        platform::Ref<CPackableItem> Item;
        platform::Ref<platform::Collider> Collider;
        Placed Last;
    };
    struct Fixture {
        platform::Ref<platform::Collider> Collider;
        Placed Last;
    };

    const platform::TrackSpline* Track() const;
    TrackBox BoxOf(const platform::Collider& collider) const;
    const TrackBox& BoxOf(const platform::Collider& collider, Placed& last) const;
    void ReadRunner(LaneView& view) const;
    void ReadPickups(LaneView& view);
    // The fixtures (obstacles, conveyors) not yet behind the runner.
    void ReadFixtures(std::vector<Fixture>& fixtures, float behind, std::vector<TrackBox>& out);
    void ReadBend(LaneView& view, float ahead_meter) const;

    platform::Ref<CPlayer> player_;
    platform::Ref<CPlayerInputController> steering_;
    platform::Ref<platform::TrackSplineComponent> track_;
    std::vector<Suitcase> suitcases_;
    std::vector<Item> items_;
    std::vector<Fixture> obstacles_;
    std::vector<Fixture> conveyors_;
};

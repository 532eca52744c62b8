/*
 * Turns the level's scene objects into the boxes, room counts and bend samples of a LaneView. Find
 * must succeed first: it checks the run and stores references to its pieces, which Read then goes
 * through at every plan. Read places the runner and stack first, because the cut-off behind the
 * runner and the start of the bend are both taken from the first body. Pieces waiting on the track
 * keep their last box with a placement stamp, so that only those that moved are projected onto the
 * spline again.
 */
#include "main/autoplay/RunLayoutReader.h"

#include <algorithm>
#include <cmath>

#include "app/game/CProductSpecificLevelProcessor.h"
#include "app/level/CProductSpecificItemTags.h"
#include "gameplay/conveyor/CNormalConveyner.h"
#include "gameplay/items/CPackableItem.h"
#include "gameplay/luggage/CLuggage.h"
#include "gameplay/runner/CPlayer.h"
#include "gameplay/runner/CPlayerInputController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/spline/TrackSplineComponent.h"

using platform::Vec3;
using Tags = CProductSpecificItemTags;

namespace {

// Pickups this far behind the runner are gone for good.
constexpr float BehindMeter = 2.0f;

bool IsActive(const platform::Component& component) {
    return component.GetSceneObject().ActiveInHierarchy();
}

}  // namespace

bool RunLayoutReader::Find(platform::World& world) {
    // Dropping the old run first means that a failed search leaves nothing behind, and a repeated
    // one does not list the same pieces twice.
    Forget();
    const auto* processor =
        CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    CPlayer* player = processor ? processor->Player.Get() : nullptr;
    const platform::TrackSplineComponent* track = processor ? processor->Spline.Get() : nullptr;
    if (!player || !track || !track->IsInitialised() || !player->GetIsGameStarted()) return false;
    auto* steering = player->GetComponent<CPlayerInputController>();
    // The runner's collider is required here because ReadRunner uses it without checking.
    if (!steering || !player->GetCollider()) return false;
    player_ = player;
    steering_ = steering;
    track_ = processor->Spline;
    for (platform::SceneObject* object : world.FindAllWithTag(Tags::Luggage)) {
        if (CLuggage* suitcase = object->GetComponent<CLuggage>())
            suitcases_.push_back({suitcase, {}});
    }
    for (platform::SceneObject* object : world.FindAllWithTag(Tags::PackableItem)) {
        auto* item = object->GetComponent<CPackableItem>();
        auto* collider = object->GetComponent<platform::Collider>();
        // The collider is looked up once and kept beside the item, so a plan needs no component
        // search.
        if (item && collider) items_.push_back({item, collider, {}});
    }
    for (platform::SceneObject* object : world.FindAllWithTag(Tags::Obstacle)) {
        if (auto* collider = object->GetComponent<platform::Collider>())
            obstacles_.push_back({collider, {}});
    }
    for (const CNormalConveyner* conveyor : world.FindComponents<CNormalConveyner>()) {
        if (auto* collider = conveyor->GetComponent<platform::Collider>())
            conveyors_.push_back({collider, {}});
    }
    return true;
}

void RunLayoutReader::Forget() {
    player_.Reset();
    steering_.Reset();
    track_.Reset();
    suitcases_.clear();
    items_.clear();
    obstacles_.clear();
    conveyors_.clear();
}

bool RunLayoutReader::Running() const {
    const CPlayer* player = player_.Get();
    // Track() also gives null for a spline that is not initialised, so the readers called after
    // this check can use its result directly.
    return player && steering_ && Track() && !player->GetIsGameEndded();
}

float RunLayoutReader::Command() const {
    const CPlayerInputController* steering = steering_.Get();
    return steering ? steering->GetFilteredHorizontalCommandMagnitude() : 0.0f;
}

const platform::TrackSpline* RunLayoutReader::Track() const {
    const platform::TrackSplineComponent* track = track_.Get();
    return track && track->IsInitialised() ? &track->Spline() : nullptr;
}

void RunLayoutReader::Read(LaneView& view, float ahead_meter) {
    view.Clear();
    if (!Running()) return;
    view.Command = Command();
    view.ForwardSpeedMeterSec = player_->GetForwardSpeedMeterSec();
    // This has to come before the other readers: it puts the runner into Bodies, and they call
    // Bodies.front(), which needs at least one body.
    ReadRunner(view);
    ReadPickups(view);
    const float behind = view.Bodies.front().Along - BehindMeter;
    ReadFixtures(obstacles_, behind, view.Obstacles);
    ReadFixtures(conveyors_, behind, view.Conveyors);
    ReadBend(view, ahead_meter);
}

// The box across is measured along world x, as the steering measures its offset.
TrackBox RunLayoutReader::BoxOf(const platform::Collider& collider) const {
    const platform::TrackSpline& track = *Track();
    const platform::Aabb bounds = collider.Bounds();
    const Vec3 centre = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    const platform::TrackProjection at = track.Project(centre);
    const Vec3 tangent = track.FrameAtDistanceFast(at.Distance).Tangent;
    // Half the length along the track is the box's extent projected onto the tangent: with a
    // tangent of x 0.6 and z 0.8 and half sizes of 0.5 and 1.0, it is 0.3 + 0.8 = 1.1 m. On a
    // straight stretch along z it is just half.z.
    return {at.Distance, glm::dot(centre - at.Point, platform::WorldRight),
            std::fabs(tangent.x) * half.x + std::fabs(tangent.z) * half.z, half.x};
}

const TrackBox& RunLayoutReader::BoxOf(const platform::Collider& collider, Placed& last) const {
    const std::uint64_t stamp = collider.PlacementStamp();
    // A piece not read before has a null Collider in its entry and so is always measured. After
    // that, a new box is computed only when the stamp has grown. The returned reference points
    // into `last`, so it holds only as long as that entry does.
    if (last.Collider != &collider || stamp > last.Stamp) {
        last = {&collider, stamp, BoxOf(collider)};
    }
    return last.Box;
}

void RunLayoutReader::ReadRunner(LaneView& view) const {
    CPlayer& player = *player_.Get();
    view.Bodies.push_back(BoxOf(*player.GetCollider()));
    for (const platform::Ref<CLuggage>& ref : player.GetLuggageManager().GetCollectedLuggages()) {
        const CLuggage* suitcase = ref.Get();
        const platform::Collider* collider = suitcase ? suitcase->GetCollider() : nullptr;
        if (!collider) continue;
        view.Bodies.push_back(BoxOf(*collider));
        // Clamped per suitcase, so that one holding more than its capacity takes nothing from the
        // others' room: capacity 4 with 5 packed adds 0, not -1.
        view.ItemRoom += std::max(0, suitcase->GetItemCapacity() - suitcase->GetPackedItemCount());
    }
}

void RunLayoutReader::ReadPickups(LaneView& view) {
    const float behind = view.Bodies.front().Along - BehindMeter;
    const auto add = [&](const platform::Collider& collider, Placed& last, bool is_suitcase,
                         int room) {
        const TrackBox& box = BoxOf(collider, last);
        if (box.Along >= behind) view.Pickups.push_back({box, is_suitcase, room});
    };
    for (Suitcase& piece : suitcases_) {
        const CLuggage* suitcase = piece.Suitcase.Get();
        // A suitcase with an owner is no longer there to be picked up; those in the runner's stack
        // are already in the view as bodies.
        if (!suitcase || !IsActive(*suitcase) || suitcase->GetIsHaveOwner() ||
            !suitcase->GetIsCollectable() || !suitcase->GetCollider()) {
            continue;
        }
        add(*suitcase->GetCollider(), piece.Last, true,
            suitcase->GetItemCapacity() - suitcase->GetPackedItemCount());
    }
    for (Item& piece : items_) {
        const CPackableItem* item = piece.Item.Get();
        const platform::Collider* collider = piece.Collider.Get();
        if (item && collider && IsActive(*item) && item->GetIsCollectable())
            add(*collider, piece.Last, false, 0);
    }
}

void RunLayoutReader::ReadFixtures(std::vector<Fixture>& fixtures, float behind,
                                   std::vector<TrackBox>& out) {
    for (Fixture& piece : fixtures) {
        const platform::Collider* collider = piece.Collider.Get();
        if (!collider || !collider->IsActiveAndEnabled()) continue;
        const TrackBox& box = BoxOf(*collider, piece.Last);
        // Judged by the far edge, where pickups go by their centre: a fixture centred 3 m behind
        // the runner with a half length of 2 m ends 1 m behind and stays in, since long pieces can
        // still lie beside the runner or its stack.
        if (box.Along + box.HalfAlong >= behind) out.push_back(box);
    }
}

void RunLayoutReader::ReadBend(LaneView& view, float ahead_meter) const {
    const platform::TrackSpline& track = *Track();
    float front = view.Bodies.front().Along;
    // The largest value is taken over all bodies, so the result does not depend on the last
    // suitcase being the one furthest ahead.
    for (const TrackBox& body : view.Bodies) front = std::max(front, body.Along);
    TrackBend& bend = view.Bend;
    bend.FirstAlong = view.Bodies.front().Along;
    // The cast rounds down, and the extra 2 covers the sample at the start and one beyond the end.
    // A stretch of 7.4 steps gives 9 samples, the last at step 8, so the whole stretch lies
    // between samples.
    const int samples =
        static_cast<int>((front + ahead_meter - bend.FirstAlong) / bend.StepMeter) + 2;
    for (int i = 0; i < samples; ++i) {
        const platform::TrackFrame frame =
            track.FrameAtDistanceFast(bend.FirstAlong + static_cast<float>(i) * bend.StepMeter);
        bend.CentreX.push_back(frame.Position.x);
        bend.HeadingX.push_back(frame.Tangent.x);
    }
}

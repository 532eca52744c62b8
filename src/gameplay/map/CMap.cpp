/*
 * Opens scenery pieces ahead of the runner from two sources: quotas set off by items and conveyor
 * drops, and a timer polled through OpenEnvironment. Both scan the same z-sorted list from
 * LastOpenedEnviIndex and add to OpenedEnviCount, but only a filled quota moves the index. The
 * timer depends on the quotas, since it stays idle until enough pieces are open.
 */
#include "gameplay/map/CMap.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "gameplay/map/CEnvironment.h"
#include "gameplay/runner/CPlayer.h"
#include "platform/core/Clock.h"
#include "platform/scene/Transform.h"

namespace {

using Piece = platform::Ref<CEnvironment>;

// The timed opening looks this far ahead of the point 1 m in front of the runner.
constexpr float TimedWindowStartMeter = 90.0f;
constexpr float TimedWindowEndMeter = 150.0f;
constexpr int TimedOpeningsPerCall = 2;

// World z of a piece; a piece already gone sorts last.
float WorldZ(const Piece& piece) {
    const CEnvironment* e = piece.Get();
    return e ? e->GetTransform().Position().z : std::numeric_limits<float>::infinity();
}

}  // namespace

CMap::CMap(platform::Ref<CPlayer> player, std::vector<platform::Ref<CEnvironment>> enviroments)
    : Player(player), Enviroments(std::move(enviroments)) {
    if (CPlayer* runner = Player.Get()) {
        runner->AddListenerIncreasedPackedItemCountEvent([map = std::weak_ptr<CMap*>(Self)] {
            if (const auto alive = map.lock()) (*alive)->OnPackedItemCountIncreased();
        });
    }
    // Stable: pieces at the same z keep the level's order.
    std::stable_sort(Enviroments.begin(), Enviroments.end(),
                     [](const Piece& a, const Piece& b) { return WorldZ(a) < WorldZ(b); });
    // The timer counts from construction, so the first timed opening is more than 5 s away.
    LastOpenEnviWithTime = Now();
}

float CMap::Now() const {
    const CPlayer* runner = Player.Get();
    return runner ? runner->Time().TimeSinceStart() : 0.0f;
}

void CMap::OnPackedItemCountIncreased() {
    OpenEnvironmentsWithQuota(OpenedEnvriomentCountRateEachItemCollected);
}

void CMap::OnDropLuggage2Conveyner(int luggage_packed_item_count) {
    const int quota = luggage_packed_item_count * OpenedEnvriomentCountRateEachItemCollected;
    // An empty suitcase must stop here: the scan tests its quota only after opening a piece, so a
    // quota of 0 would still open one.
    if (quota <= 0) return;
    OpenEnvironmentsWithQuota(quota);
}

void CMap::OpenEnvironmentsWithQuota(int quota) {
    const CPlayer* runner = Player.Get();
    if (!runner) return;
    int opened = 0;
    for (int i = LastOpenedEnviIndex; i < static_cast<int>(Enviroments.size()); ++i) {
        CEnvironment* piece = Enviroments[static_cast<std::size_t>(i)].Get();
        if (!piece || piece->GetIsOpened()) continue;
        const platform::Vec3 position = piece->GetTransform().Position();
        if (!runner->IsPointFrontOfPlayer(position)) continue;
        // This limit counts from the 30 m point, so the scan ends about 100 m ahead of the runner.
        // It returns instead of skipping because the pieces are sorted and later ones lie farther
        // still.
        if (runner->IsPointFarFromPlayer(position, MaxDistanceForOpenEnviMeter)) return;
        piece->ResolveObj();
        ++OpenedEnviCount;
        if (++opened >= quota) {
            LastOpenedEnviIndex = i;
            return;
        }
    }
}

void CMap::OpenEnvironment() {
    const CPlayer* runner = Player.Get();
    if (!runner || Enviroments.empty()) return;
    const float open_percent =
        static_cast<float>(OpenedEnviCount) * 100.0f / static_cast<float>(Enviroments.size());
    // Strictly above the threshold: of 50 pieces, 5 open make 10 percent and are not enough, while
    // 6 make 12.
    if (!(open_percent > EnviOpenWithTimeThresholdPercent)) return;
    const float now = Now();
    if (!(now - LastOpenEnviWithTime > EnviOpenTimeDeltaSec)) return;
    int opened = 0;
    for (std::size_t i = static_cast<std::size_t>(LastOpenedEnviIndex);
         i < Enviroments.size() && opened < TimedOpeningsPerCall; ++i) {
        CEnvironment* piece = Enviroments[i].Get();
        if (!piece || piece->GetIsOpened()) continue;
        const platform::Vec3 position = piece->GetTransform().Position();
        if (!runner->IsPointFrontOfPlayer(position) ||
            !runner->IsPointDistanceToPlayerInRange(position, TimedWindowStartMeter,
                                                    TimedWindowEndMeter)) {
            continue;
        }
        // LastOpenedEnviIndex stays put, because this piece lies far ahead and moving the index
        // here would hide the nearer closed ones from the quota scans. The timer restarts only on
        // an opening, so an empty window is tried again on the next call.
        piece->ResolveObj();
        LastOpenEnviWithTime = now;
        ++OpenedEnviCount;
        ++opened;
    }
}

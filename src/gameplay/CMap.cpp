#include "gameplay/CMap.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "gameplay/CEnvironment.h"
#include "gameplay/runner/CPlayer.h"
#include "platform/scene/Transform.h"

namespace {

using Piece = platform::Ref<CEnvironment>;

// World z of a piece; a piece already gone sorts last.
float WorldZ(const Piece& piece) {
    const CEnvironment* e = piece.Get();
    return e ? e->GetTransform().Position().z : std::numeric_limits<float>::infinity();
}

}  // namespace

CMap::CMap(platform::Ref<CPlayer> player, std::vector<platform::Ref<CEnvironment>> enviroments)
    : Player(player), Enviroments(std::move(enviroments)) {
    // Stable: pieces at the same z keep the level's order.
    std::stable_sort(Enviroments.begin(), Enviroments.end(),
                     [](const Piece& a, const Piece& b) { return WorldZ(a) < WorldZ(b); });
}

#include "gameplay/CMap.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "gameplay/CEnvironment.h"
#include "gameplay/CPlayer.h"
#include "platform/scene/Transform.h"

namespace {

// World z of a piece; a piece already gone sorts last.
float WorldZ(const platform::Ref<CEnvironment>& environment) {
    const CEnvironment* e = environment.Get();
    return e ? e->GetTransform().Position().z : std::numeric_limits<float>::infinity();
}

}  // namespace

CMap::CMap(platform::Ref<CPlayer> player, std::vector<platform::Ref<CEnvironment>> enviroments)
    : Player(player), Enviroments(std::move(enviroments)) {
    // Pieces at the same z keep the level's order: the original place breaks ties.
    struct Entry {
        float Z;
        std::size_t Place;
        platform::Ref<CEnvironment> Piece;
    };
    std::vector<Entry> entries;
    entries.reserve(Enviroments.size());
    for (std::size_t i = 0; i < Enviroments.size(); ++i) {
        entries.push_back({WorldZ(Enviroments[i]), i, Enviroments[i]});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.Z != b.Z ? a.Z < b.Z : a.Place < b.Place;
    });
    for (std::size_t i = 0; i < entries.size(); ++i) Enviroments[i] = entries[i].Piece;
}

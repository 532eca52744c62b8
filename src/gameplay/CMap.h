#pragma once
// Decides which scenery pieces open as the runner plays: holds the runner and the level's
// environments sorted by world z (nearest the start first).
#include <vector>

#include "platform/scene/Ref.h"

class CEnvironment;
class CPlayer;

class CMap {
public:
    CMap(platform::Ref<CPlayer> player, std::vector<platform::Ref<CEnvironment>> enviroments);

    // The timed opening, called every frame while the level is played.
    void OpenEnvironment() {}
    // Suitcases handed to a conveyor open scenery too: `luggage_packed_item_count` is twice the
    // suitcase's packed items.
    void OnDropLuggage2Conveyner(int /*luggage_packed_item_count*/) {}

    const std::vector<platform::Ref<CEnvironment>>& GetEnviroments() const { return Enviroments; }

    platform::Ref<CPlayer> Player;
    std::vector<platform::Ref<CEnvironment>> Enviroments;
};

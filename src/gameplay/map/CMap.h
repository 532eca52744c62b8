#pragma once
// Decides which scenery pieces open as the runner plays: two for every packed item, two for every
// packed item that reaches a conveyor (the runner asks for twice its count), and, once more than
// a tenth of the pieces is open, two every 5 s far ahead. Pieces open only more than 30 m ahead
// of the runner, so what the player sees appear is always in front. The environments are sorted
// by world z (nearest the start first) and the item and conveyor scans go on from where the last
// full one ended, so pieces passed by then stay hidden.
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

class CEnvironment;
class CPlayer;

class CMap {
public:
    // Registers the item handler on the runner's increase list.
    CMap(platform::Ref<CPlayer> player, std::vector<platform::Ref<CEnvironment>> enviroments);
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    // The timed opening, called every frame while the level is played.
    void OpenEnvironment();
    // A suitcase reached a conveyor; `luggage_packed_item_count` is twice its packed items.
    void OnDropLuggage2Conveyner(int luggage_packed_item_count);

    const std::vector<platform::Ref<CEnvironment>>& GetEnviroments() const { return Enviroments; }
    int GetOpenedEnviCount() const { return OpenedEnviCount; }
    int GetLastOpenedEnviIndex() const { return LastOpenedEnviIndex; }

private:
    void OnPackedItemCountIncreased();
    // Opens up to `quota` candidates from LastOpenedEnviIndex on; a full quota moves the index to
    // the last piece opened, a scan that stops early leaves it.
    void OpenEnvironmentsWithQuota(int quota);
    float Now() const;

    platform::Ref<CPlayer> Player;
    std::vector<platform::Ref<CEnvironment>> Enviroments;
    int OpenedEnvriomentCountRateEachItemCollected = 2;
    int LastOpenedEnviIndex = 0;
    float MaxDistanceForOpenEnviMeter = 70.0f;
    float LastOpenEnviWithTime = 0.0f;
    float EnviOpenTimeDeltaSec = 5.0f;
    int OpenedEnviCount = 0;
    float EnviOpenWithTimeThresholdPercent = 10.0f;

    // The runner's list outlives no map by design, but nothing enforces it: its entry reaches
    // the map only while the map lives.
    std::shared_ptr<CMap*> Self = std::make_shared<CMap*>(this);
};

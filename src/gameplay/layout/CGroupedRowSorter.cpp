/*
 * Runs a layout on request: the subclass constructors supply the defaults, ReadFields lets the
 * scene override them, and Update polls the flag and passes the settings to
 * PlaceChildrenInGroupedRows.
 */
#include "gameplay/layout/CGroupedRowSorter.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"

CGroupedRowSorter::CGroupedRowSorter(std::string flag_name, SGroupedRowLayout defaults)
    : FlagName(std::move(flag_name)), LayoutSettings(std::move(defaults)) {}

void CGroupedRowSorter::ReadFields(platform::FieldReader& fields) {
    fields.Read(FlagName, SortRandomly);
    fields.Read("LuggageGroupCount", LayoutSettings.GroupCount);
    fields.Read("TotalLuggageCount", LayoutSettings.TotalCount);
    fields.Read("TargetSpawnPosX", LayoutSettings.SpawnPosX);
}

void CGroupedRowSorter::Update() {
    if (!SortRandomly) return;
    // Cleared before the attempt, so a layout that fails logs one error instead of one every
    // frame; setting the flag again retries it.
    SortRandomly = false;
    const char* problem = "";
    if (!PlaceChildrenInGroupedRows(GetTransform(), LayoutSettings, Rng(), problem)) {
        platform::Log::Error("'" + Name() + "': cannot lay out its children: " + problem);
    }
}

CLuggageSorter::CLuggageSorter()
    : CGroupedRowSorter("SortLuggageRandomly", SGroupedRowLayout{{0.0f, 0.25f, 0.0f}, 5, 50, {}}) {}

CPackableItemSorter::CPackableItemSorter()
    : CGroupedRowSorter("SortItemRandomly",
                        SGroupedRowLayout{{0.0f, 0.25f, 16.0f}, 5, 50, {-2.5f, 0.0f, 2.5f}}) {}

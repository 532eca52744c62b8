#pragma once
// A level-layout tool: on the first frame its flag is set, it lays its own children out in
// grouped rows (SGroupedRowLayout) and clears the flag. The suitcase and item sorters differ only
// in their flag's name and their defaults.
#include <string>

#include "gameplay/layout/SGroupedRowLayout.h"
#include "platform/scene/Component.h"

class CGroupedRowSorter : public platform::Component {
public:
    void ReadFields(platform::FieldReader& fields) override;
    void Update() override;

    bool GetSortRandomly() const { return SortRandomly; }
    void SetSortRandomly(bool val) { SortRandomly = val; }
    SGroupedRowLayout& Layout() { return LayoutSettings; }

protected:
    CGroupedRowSorter(std::string flag_name, SGroupedRowLayout defaults);

private:
    std::string FlagName;
    bool SortRandomly = false;
    SGroupedRowLayout LayoutSettings;
};

// Lays suitcases out from z = 0; the x positions come from the scene.
class CLuggageSorter : public CGroupedRowSorter {
public:
    CLuggageSorter();
};

// Lays items out from z = 16, at x −2.5, 0 or 2.5 unless the scene says otherwise.
class CPackableItemSorter : public CGroupedRowSorter {
public:
    CPackableItemSorter();
};

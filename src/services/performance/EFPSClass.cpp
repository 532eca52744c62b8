/*
 * Sorts a frame rate into a class and gives a class its name. Both functions scan one table that
 * pairs each enum value with its text, and FPSClassOf also reads the enum value as the lowest rate
 * of that class. A new class therefore needs a table entry in its ascending place.
 */
#include "services/performance/EFPSClass.h"

namespace {

struct FPSClassEntry {
    EFPSClass Class;
    const char* Name;
};

// Lowest first; a rate takes the last entry whose value it reaches.
constexpr FPSClassEntry FPSClasses[] = {
    {EFPSClass::FPS_GET0LT5, "FPS_GET0LT5"},     {EFPSClass::FPS_GET5LT10, "FPS_GET5LT10"},
    {EFPSClass::FPS_GET10LT15, "FPS_GET10LT15"}, {EFPSClass::FPS_GET15LT20, "FPS_GET15LT20"},
    {EFPSClass::FPS_GET20LT25, "FPS_GET20LT25"}, {EFPSClass::FPS_GET25LT30, "FPS_GET25LT30"},
    {EFPSClass::FPS_GET30LT35, "FPS_GET30LT35"}, {EFPSClass::FPS_GET35LT40, "FPS_GET35LT40"},
    {EFPSClass::FPS_GET40LT45, "FPS_GET40LT45"}, {EFPSClass::FPS_GET45LT50, "FPS_GET45LT50"},
    {EFPSClass::FPS_GET50LT55, "FPS_GET50LT55"}, {EFPSClass::FPS_GET55LT60, "FPS_GET55LT60"},
    {EFPSClass::FPS_GET60LT75, "FPS_GET60LT75"}, {EFPSClass::FPS_GET75LT100, "FPS_GET75LT100"},
    {EFPSClass::FPS_GET100, "FPS_GET100"},
};

}  // namespace

EFPSClass FPSClassOf(float fps) {
    EFPSClass found = EFPSClass::FPS_GET0LT5;
    // A NaN reaches no value, so it stays in the lowest class.
    for (const FPSClassEntry& entry : FPSClasses) {
        // There is no early exit: each later entry that the rate reaches overwrites the one
        // before, which is why the order of the table matters.
        if (fps >= static_cast<float>(entry.Class)) found = entry.Class;
    }
    return found;
}

const char* FPSClassName(EFPSClass fps_class) {
    for (const FPSClassEntry& entry : FPSClasses) {
        if (entry.Class == fps_class) return entry.Name;
    }
    // A value without a table entry, such as one made by a cast, gets the lowest class's name, so
    // the result is never null.
    return "FPS_GET0LT5";
}

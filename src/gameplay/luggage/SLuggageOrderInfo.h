#pragma once
// A suitcase's place in a runner's stack; Index -1 and no owner when it is in none.
#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

class CPlayer;

struct SLuggageOrderInfo {
    int Index = -1;
    platform::Ref<CPlayer> LuggageOwner;
    // Where it was put in the runner's frame when picked up.
    platform::Vec3 LocalPositionOnHaveOwner{0.0f};
};

#pragma once
// Writes the preference store at the end of every frame (when something changed), so that a
// crash loses at most the frame it happened in.
#include "platform/scene/World.h"
#include "platform/storage/PrefStore.h"

class PrefFlushSystem : public platform::WorldSystem {
public:
    explicit PrefFlushSystem(platform::PrefStore& store) : store_(store) {}
    void EndOfFrame(platform::World& /*world*/) override { store_.EndOfFrame(); }

private:
    platform::PrefStore& store_;
};

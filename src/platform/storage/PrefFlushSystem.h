#pragma once
// Writes the preference store at the end of every frame (when something changed), so that a
// crash loses at most the frame it happened in.
#include "platform/scene/World.h"
#include "platform/storage/PrefStore.h"

namespace platform {

class PrefFlushSystem : public WorldSystem {
public:
    explicit PrefFlushSystem(PrefStore& store) : store_(store) {}
    void EndOfFrame(World& /*world*/) override { store_.EndOfFrame(); }

private:
    PrefStore& store_;
};

}  // namespace platform

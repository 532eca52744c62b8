#pragma once
// A back-end that keeps the "stored" values in memory: for tests, and for a store that must
// never touch the disk. It counts writes and can be told to refuse them.
#include <utility>

#include "platform/storage/PrefBackend.h"

namespace platform {

class MemoryPrefBackend : public PrefBackend {
public:
    MemoryPrefBackend() = default;
    explicit MemoryPrefBackend(PrefValues initial) : Stored(std::move(initial)) {}

    PrefValues Load() override { return Stored; }

    bool Store(const PrefValues& values, std::string& error) override {
        ++StoreCount;
        if (!FailWith.empty()) {
            error = FailWith;
            return false;
        }
        Stored = values;
        return true;
    }

    PrefValues Stored;
    int StoreCount = 0;
    // When not empty, every write fails with this text.
    std::string FailWith;
};

}  // namespace platform

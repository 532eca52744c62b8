#pragma once
// Something on the track the runner (or a suitcase in its stack) can pick up.
class ICollectableItem {
public:
    virtual ~ICollectableItem() = default;
    virtual bool GetIsCollectable() const = 0;
};

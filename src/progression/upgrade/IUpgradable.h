#pragma once
// Something with a stored level from 0 up to a maximum, bought level by level with coins.
#include <functional>

class IUpgradable {
public:
    using LevelListener = std::function<void(int level)>;

    virtual ~IUpgradable() = default;
    virtual int GetCost() = 0;
    // True when a level was bought.
    virtual bool Upgrade() = 0;
    virtual int GetLevel() = 0;
    virtual void SetUpgradeListner(LevelListener listner) = 0;
    virtual void Save() = 0;
    virtual int GetMaxLevel() = 0;
    virtual bool IsFull() = 0;
};

#pragma once
// Prices the next level of an upgradable.
class IUpgradeMethod {
public:
    virtual ~IUpgradeMethod() = default;
    virtual int GetCost(int level) = 0;
};

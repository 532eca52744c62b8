#pragma once
// A component that turns an upgradable's level into a tuning value. The upgradable passed in is
// a component: to keep it beyond the call, hold a platform::Ref to it.
class IUpgradable;

class IUpgradeListener {
public:
    virtual ~IUpgradeListener() = default;
    virtual void SetUpgradable(IUpgradable& val) = 0;
    virtual void Upgraded(int level, IUpgradable& upgradble) = 0;
    virtual float GetUpgradeIncrement() = 0;
};

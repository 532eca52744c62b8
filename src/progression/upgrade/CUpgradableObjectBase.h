#pragma once
// A component with a stored level from 0 up to MaxLevel, bought level by level with the
// player's coins; its listeners turn the level into tuning values. The level is stored under
// "pub:" + PublicKey + ":priv" + PrivateKeyInd + ":currlevel", so objects with the same keys
// share it.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "progression/upgrade/CUpgradeCostCalculatorBase.h"
#include "progression/upgrade/IUpgradable.h"

class IUpgradeListener;

class CUpgradableObjectBase : public platform::Component, public IUpgradable {
public:
    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;

    int GetCost() override;
    // False when full, when the coins do not cover the cost, or when there is no calculator or
    // no persistent user data. The listeners are not told.
    bool Upgrade() override;
    // Upgrade() for a button.
    void UpgradeTrigger() { Upgrade(); }
    int GetLevel() override { return CurrentLevel; }
    int GetMaxLevel() override { return MaxLevel; }
    bool IsFull() override { return CurrentLevel >= MaxLevel; }
    void Save() override;
    // The first listener's increment; 0 (and an error line) without a listener.
    float GetUpgradeIncrement();
    // Keeps `listner` and calls it at once with the current level.
    void SetUpgradeListner(LevelListener listner) override;

    std::string StorageKey() const;

    platform::Ref<CUpgradeCostCalculatorBase> UpgradeCostCalculator;  // per scene
    std::string PublicKey;                                            // per scene
    int PrivateKeyInd = 0;                                            // per scene
    int MaxLevel = 0;                                                 // per scene
    // Per scene: components that implement IUpgradeListener.
    std::vector<platform::Ref<platform::Component>> UpgradeListners;
    // The entries of UpgradeListners that do implement it, built at creation.
    std::vector<platform::Ref<platform::Component>> Listeners;
    int CurrentLevel = 0;

protected:
    // Null once the listener's component is gone.
    static IUpgradeListener* AsListener(const platform::Ref<platform::Component>& ref);

private:
    // An error line that names this object.
    void ReportError(const std::string& problem) const;
    // The calculator; null, with an error line, when none is assigned.
    IUpgradeMethod* CostMethod() const;

    LevelListener upgrade_listener_;
};

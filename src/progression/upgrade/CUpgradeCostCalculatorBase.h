#pragma once
// The price of a level: the same for every level here; a subclass can price by level.
#include "platform/scene/Component.h"
#include "progression/upgrade/IUpgradeMethod.h"

class CUpgradeCostCalculatorBase : public platform::Component, public IUpgradeMethod {
public:
    void ReadFields(platform::FieldReader& fields) override;
    int GetCost(int level) override;

    int UpgradeCost = 250;
};

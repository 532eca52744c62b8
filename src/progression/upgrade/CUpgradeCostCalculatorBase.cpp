/*
 * Reads one price from the scene's fields and gives it for whatever level is asked.
 */
#include "progression/upgrade/CUpgradeCostCalculatorBase.h"

#include "platform/scene/FieldReader.h"

void CUpgradeCostCalculatorBase::ReadFields(platform::FieldReader& fields) {
    fields.Read("UpgradeCost", UpgradeCost);
}

int CUpgradeCostCalculatorBase::GetCost(int /*level*/) { return UpgradeCost; }

#pragma once
// The framework's cost calculator as it is: one price for every level.
#include "progression/upgrade/CUpgradeCostCalculatorBase.h"

class CGenericUpgradeCostCalculator : public CUpgradeCostCalculatorBase {};

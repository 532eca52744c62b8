#pragma once
// The luggage run's level manager: the framework's, unchanged.
#include "app/level/CLevelManagerBase.h"

class CProductSpecificLevelManager : public CLevelManagerBase {};

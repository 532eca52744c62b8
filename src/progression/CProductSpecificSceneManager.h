#pragma once
// This game's scene manager: the framework's progression as it is.
#include "progression/CSceneManagerBase.h"

class CProductSpecificSceneManager : public CSceneManagerBase {};

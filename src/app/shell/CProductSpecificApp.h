#pragma once
// This game's application component: the framework's shell as it is.
#include "app/shell/CAppBase.h"

class CProductSpecificApp : public CAppBase {};

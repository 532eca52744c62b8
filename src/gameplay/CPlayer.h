#pragma once
// The runner: the player's character, which moves along the track on its own and pushes the
// suitcase stack. For now only its place in the level; the run itself is added with the
// gameplay.
#include "platform/scene/Component.h"

class CPlayer : public platform::Component {};

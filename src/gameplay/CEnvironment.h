#pragma once
// One piece of scenery along the track, hidden until the map opens it. For now only its place
// in the level; the reveal is added with the gameplay.
#include "platform/scene/Component.h"

class CEnvironment : public platform::Component {};

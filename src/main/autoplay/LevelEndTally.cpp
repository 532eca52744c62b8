#include "main/autoplay/LevelEndTally.h"

// The level end has no conveyors, tower or plane to read yet.
LevelEndTally LevelEndTally::Read() { return {}; }

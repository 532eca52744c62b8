#pragma once
// Where the game manager's tracking of the primary pointer stands.
enum class EMouseState { Idle = 0, Down = 1, Up = 2 };

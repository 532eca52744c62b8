#pragma once
// When the level is loaded: only once the player starts play from the menu (late), or at once
// behind the menu, waiting for the first tap (instant).
enum class EAppLaunchMode { LateGameplayLoad = 0, InstantGameplayLoad = 1 };

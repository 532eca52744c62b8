#pragma once
// The kind of a configured scene: regular scenes make up the progression and can be failed;
// special scenes are played only on request; bonus scenes are chosen like regular ones but show
// their own name and cannot be failed. Content and XML files name them Regular, Special, Bonus.
enum class ESceneType { Regular = 0, Special = 1, Bonus = 2 };

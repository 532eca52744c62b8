#pragma once
// The result of a level; the level counts as ended once it is no longer undetermined.
enum class EEndGameState { YetUndetermined = 0, Win = 1, Fail = 2 };

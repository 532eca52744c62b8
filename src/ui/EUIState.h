#pragma once
// The gameplay UI's screen state. The UI keeps the field but never advances it: which panels
// show is decided by the calls the app and the game managers make.
enum class EUIState { Init = 0, MainMenu = 1, GamePlay = 2, EndWithSuccess = 3, EndWithFail = 4 };

/*
 * Numbers the game's notifications 1 to 6, within the inherited range of 1 to 128, so each needs a
 * distinct value.
 */
#pragma once
// The subject keys this game publishes on.
#include "app/subjects/CSubjectKeys.h"

class CGameSubjects : public CSubjectKeys {
public:
    static constexpr int GameStarted = 1;
    static constexpr int GameEnded = 2;
    static constexpr int AdsStatus = 3;
    static constexpr int GamePreRunOnce = 4;
    static constexpr int ResetAllNonvolatileData = 5;
    static constexpr int RemoteConfigDataLoaded = 6;
};

#pragma once
// The steps of one level as the game manager runs it.
enum class EGameManagerState {
    Wait = 0,
    Init,
    WaitTabToStartInInstantMode,
    Prerun,
    Run,
    EndRequest,
    Ending,
    Ended
};

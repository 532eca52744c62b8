#pragma once
// Where the staged progress display is: waiting for the stage count, making the bars, running
// the stages, or done.
enum class EStageState {
    WaitForStageCount = 0,
    InitState = 1,
    StageProcessing = 2,
    StageItemFound = 3,
    CurrentStageCompleted = 4,
    AllStageCompleted = 5,
};

#pragma once
// When the fail screen shows its skip button.
enum class ESkipButtonDisplayPolicy { AlwaysShow = 0, ShowAfterSuccessiveFail = 1 };

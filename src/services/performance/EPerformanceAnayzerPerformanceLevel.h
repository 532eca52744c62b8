#pragma once
// The device class the first measurement decides.
enum class EPerformanceAnayzerPerformanceLevel { Low = 0, Mid = 1, High = 2, Undefined = 10 };

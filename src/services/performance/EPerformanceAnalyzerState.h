#pragma once
// Where the performance analyzer is in its measurement.
enum class EPerformanceAnalyzerState { Wait = 0, Measure = 1, End = 2 };

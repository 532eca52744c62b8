#pragma once
// Which screen dimensions the camera-ratio adjuster fits the field of view to.
enum class ECamAdjusterMode { WidthAndHeightRef = 0, OnlyWidth = 1, OnlyHeight = 2 };

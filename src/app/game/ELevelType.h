#pragma once
// A level's season; the scenery picks its final materials by it.
enum class ELevelType { Summer = 0, Winter = 1 };

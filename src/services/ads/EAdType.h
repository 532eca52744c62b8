#pragma once
// The kinds of advertisement.
enum class EAdType { RewardedVideo = 0, Banner = 1, Intersitial = 2 };

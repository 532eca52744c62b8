/*
 * Numbers each kind explicitly from 0 to 12, so reordering the names leaves their values
 * unchanged.
 */
#pragma once
// The kinds of packable item.
enum class EPackableItemType {
    ChristmasPresent = 0,
    SantaHat = 1,
    Scarf = 2,
    WinterGlove = 3,
    WinterHat = 4,
    WinterShoes = 5,
    SummerBall = 6,
    SummerBallv2 = 7,
    Bikini = 8,
    Pant = 9,
    Snorkel = 10,
    SunGlasses = 11,
    Umbrella = 12,
};

/*
 * Compile-time screen names: a mistyped constant name stops the build, where a mistyped literal
 * would pass unnoticed.
 */
#pragma once
// The screen names of LogScreenVisit.
class CAnalyticsScreenNames {
public:
    static constexpr const char* MainMenuScreenName = "main";
    static constexpr const char* GamePlayScreenName = "gameplay";
    static constexpr const char* SettingsScreenName = "settings";
    static constexpr const char* ShopScreenName = "shop";
};

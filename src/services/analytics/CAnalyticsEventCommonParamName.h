/*
 * Gives the key of each event parameter one definition, so code names a constant and the text sent
 * stays the same wherever it is used.
 */
#pragma once
// The parameter names of analytics events. They are on the wire: keep them as they are.
class CAnalyticsEventCommonParamName {
public:
    static constexpr const char* Level = "level";
    static constexpr const char* RealLevel = "reallevel";
    static constexpr const char* Stage = "stage";
    static constexpr const char* Score = "score";
    static constexpr const char* AppState = "appstate";
    // The text says "fromlevelload" where the constant says FromLoad, so look for both when
    // tracing this parameter.
    static constexpr const char* TimeSinceFromLoad = "timesincefromlevelload";
    static constexpr const char* LevelName = "levelname";
    static constexpr const char* FromScreen = "fromscreen";
    // Sent as plain "screen", without the "name" that LevelName and ItemName keep in their texts.
    static constexpr const char* ScreenName = "screen";
    static constexpr const char* ItemType = "itemtype";
    static constexpr const char* PlacementId = "placementid";
    static constexpr const char* Reward = "reward";
    // This text is also an event name in CAnalyticsEventNames, as are "appstate", "checkpoint" and
    // "failreason"; the constants are separate, so changing one side leaves the other as it was.
    static constexpr const char* LevelPlayTime = "levelplaytime";
    static constexpr const char* Zone = "zone";
    static constexpr const char* ItemName = "itemname";
    static constexpr const char* Coin = "coin";
    static constexpr const char* CurrencyValue = "currencyvalue";
    // Shortened to "eventval" in the text, unlike CurrencyValue, which is written out.
    static constexpr const char* EventValue = "eventval";
    static constexpr const char* AdType = "adtype";
    static constexpr const char* ButtonName = "buttonname";
    static constexpr const char* CheckPoint = "checkpoint";
    static constexpr const char* ExceptionLog = "exceptionlog";
    static constexpr const char* FailReason = "failreason";
    static constexpr const char* AverageFPSClass = "averagefpsclass";
    static constexpr const char* MinFPSClass = "minfpsclass";
    static constexpr const char* MaxFPSClass = "maxfpsclass";
    static constexpr const char* FailParam = "failparam";
    static constexpr const char* Round = "round";
    static constexpr const char* Wins = "wins";
    static constexpr const char* Loses = "loses";
    static constexpr const char* TutorialId = "tutorialid";
    static constexpr const char* TutorialStep = "tutorialstep";
    static constexpr const char* UpgradeName = "upgradename";
    static constexpr const char* UpgradeLevel = "upgradelevel";
    static constexpr const char* Cost = "cost";
    // CAnalyticsManager uses this key for the extra data of the level started, restarted, skipped,
    // failed and completed events.
    static constexpr const char* AttemptCount = "attemptcount";
};

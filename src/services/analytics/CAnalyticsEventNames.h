/*
 * Keeps the event names as compile-time strings in one place, separate from the parameter names
 * that travel with them. Several texts differ from their constant in more than letter case, so a
 * text can't be worked out from the constant's name; look it up here when matching recorded events
 * to code.
 */
#pragma once
// The event names the GameAnalytics back-end builds its event ids from (and the publisher's
// suite uses for a skipped level). They are on the wire: keep them as they are, spelling and all.
class CAnalyticsEventNames {
public:
    static constexpr const char* ContentUnlocked = "contentunlocked";
    static constexpr const char* HighScoreAchived = "highscoreachived";
    static constexpr const char* LevelComplete = "levelcomplete";
    // The text is "levelstart", while the neighbouring failed, restarted and skipped events keep
    // their "ed".
    static constexpr const char* LevelStarted = "levelstart";
    static constexpr const char* LevelFailed = "levelfailed";
    static constexpr const char* LevelRestarted = "levelrestarted";
    static constexpr const char* LevelSkipped = "levelskipped";
    static constexpr const char* OnStageComplete = "onstagecomplete";
    static constexpr const char* OnStageStart = "onstagestart";
    static constexpr const char* RoundComplete = "roundcomplete";
    // Has no "on" in front, although the stage start and complete texts do, so a search for
    // "onstage" does not find it.
    static constexpr const char* OnStageFailed = "stagefailed";
    static constexpr const char* FailReason = "failreason";
    static constexpr const char* RoundStarted = "roundstarted";
    static constexpr const char* TutorialComplete = "tutorialcomplete";
    // Not the same event as ItemUpgrade, whose text is "itemupgrade".
    static constexpr const char* UpgradePurchased = "updagradepurchased";
    // Written "adisplay" with a single d, so a filter on the prefix "ad" finds it but one on
    // "addisplay" does not.
    static constexpr const char* AdDisplayed = "adisplay";
    static constexpr const char* AdClosed = "adclosed";
    static constexpr const char* AdClicked = "adclicked";
    static constexpr const char* AdFailed = "adfailed";
    static constexpr const char* AdRewardReceived = "adrewardreceived";
    static constexpr const char* ButtonClick = "buttonclick";
    static constexpr const char* SystemStat = "systemstat";
    static constexpr const char* Exception = "exception";
    static constexpr const char* Checkpoint = "checkpoint";
    static constexpr const char* LevelPlayTime = "levelplaytime";
    static constexpr const char* ItemUpgrade = "itemupgrade";
    static constexpr const char* SpecialLevelPlay = "speciallevelplay";
    static constexpr const char* ScreenVisit = "screenvisit";
    static constexpr const char* ItemPurchaseInGameCurrency = "purchaseingamecurrecy";
    // Only the "purchase" prefix is shared with the in-game currency purchase; the rewarded video
    // part is shortened to "rv".
    static constexpr const char* ItemPurchaseRewardedVideo = "purchaserv";
    static constexpr const char* IngameCurrency = "ingamecurrency";
    // The gameplay touch texts use "gameply", while the menu ones spell "mainmenu" in full.
    static constexpr const char* GamePlayScreenTouchStart = "gameplytouchstart";
    static constexpr const char* GamePlayScreenTouchEnd = "gameplytouchend";
    static constexpr const char* MainMenuScreenTouchStart = "mainmenutouchstart";
    static constexpr const char* MainMenuScreenTouchEnd = "mainmenutouchend";
    static constexpr const char* AppLaunched = "applaunched";
    static constexpr const char* LevelLoaded = "levelloaded";
    static constexpr const char* FPS = "fps";
    static constexpr const char* AppReview = "appreview";
    static constexpr const char* AppState = "appstate";
    static constexpr const char* SpecialLevelStart = "speciallevelstart";
    // Asking for an ad has its own text, apart from AdDisplayed, so requests and displays can be
    // counted separately.
    static constexpr const char* RequestAdDisplay = "requestaddisplay";
};

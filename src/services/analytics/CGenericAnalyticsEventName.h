/*
 * Collects event names as compile-time constants in a class without state, so that senders share
 * one spelling of each string instead of repeating literals.
 */
#pragma once
// The app-event names of the Facebook back-end. They are on the wire: keep them as they are.
class CGenericAnalyticsEventName {
public:
    static constexpr const char* ContentUnlocked = "content_unlocked";
    static constexpr const char* HighScoreAchived = "high_score_achived";
    static constexpr const char* LevelComplete = "level_complete";
    static constexpr const char* LevelFailed = "level_failed";
    static constexpr const char* LevelRestarted = "level_restarted";
    static constexpr const char* LevelSkipped = "level_skipped";
    static constexpr const char* LevelStarted = "level_started";
    static constexpr const char* LogCustomEvent = "log_custom_event";
    // The two stage names write "onstage" as one word, while the other values follow the word
    // breaks of their constants, so a value cannot be derived from its constant's name.
    static constexpr const char* OnStageComplete = "onstage_complete";
    static constexpr const char* OnStageFailed = "onstage_failed";
    static constexpr const char* RoundComplete = "round_complete";
    static constexpr const char* RoundStarted = "round_started";
    static constexpr const char* TutorialComplete = "tutorial_complete";
    static constexpr const char* UpdagradePurchased = "updagrade_purchased";
};

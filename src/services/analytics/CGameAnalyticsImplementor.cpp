/*
 * Translates the game's analytics calls into GameAnalytics progression, ad and design events. A
 * design event packs its parameters into its id through DesignEventId and carries at most one
 * number beside it; Design then sends it, and helpers such as LevelDesign, AdDesign and Touch
 * build the common ids. Awake prepares the SDK, which outlives this component, and subscribes to
 * the remote config event that supplies the custom dimensions; OnDestroy ends the subscription.
 * The fields have to be read before Awake, and each SDK call runs inside CAnalyticsCallGuard::Run.
 */
#include "services/analytics/CGameAnalyticsImplementor.h"

#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CSOA.h"
#include "platform/scene/FieldReader.h"
#include "services/analytics/CAnalyticsCallGuard.h"
#include "services/analytics/CAnalyticsEventCommonParamName.h"
#include "services/analytics/CAnalyticsEventNames.h"
#include "services/analytics/CAnalyticsValueText.h"
#include "services/remoteconfig/CRemoteConfigObserverArgs.h"

using platform::GAAdAction;
using platform::GAAdType;
using platform::GameAnalyticsApi;
using platform::GAProgressionStatus;
using N = CAnalyticsEventNames;
using P = CAnalyticsEventCommonParamName;
using T = CAnalyticsValueText;

namespace {

// Passed to the call guard with the name of the operation, so both identify the call being made.
constexpr const char* BackEnd = "CGameAnalyticsImplementor";
// The ad network every ad of this game comes from.
constexpr const char* AdSdkName = "applovin";

}  // namespace

// Builds the id by appending ":name_value" for each segment in the order given. Event "x" with the
// segments a = 1, an unnamed one and b = 2 becomes "x:a_1:b_2". The order is part of the id:
// swapping two segments makes a different event in the reports.
std::string CGameAnalyticsImplementor::DesignEventId(std::string_view event_name,
                                                     std::initializer_list<SSegment> segments) {
    std::string id(event_name);
    for (const SSegment& segment : segments) {
        // Only the name decides: an unnamed segment vanishes with its separator, while a named one
        // with an empty value still adds ":name_". The general events rely on this for their
        // unused parameters.
        if (segment.Name.empty()) continue;
        id += ':';
        id += segment.Name;
        id += '_';
        id += segment.Value;
    }
    return id;
}

// Maps the game's ad type to the SDK's for ad events. Design events take the type as text from
// CAnalyticsValueText instead, so a new ad type needs a case in both places.
GAAdType CGameAnalyticsImplementor::GAAdTypeOf(EAdType ad_type) {
    switch (ad_type) {
        case EAdType::RewardedVideo:
            return GAAdType::RewardedVideo;
        case EAdType::Banner:
            return GAAdType::Banner;
        case EAdType::Intersitial:
            return GAAdType::Interstitial;
    }
    // A value outside the three members is still reported, as an undefined ad type.
    return GAAdType::Undefined;
}

// ---- life cycle --------------------------------------------------------------------------

void CGameAnalyticsImplementor::ReadFields(platform::FieldReader& fields) {
    // GAWorld becomes the first part of each progression event, ahead of the level and the real
    // level.
    fields.Read("GAWorld", GAWorld);
    // The two keys and the three dimension lists are used just once per run, by the instance that
    // finds the SDK not yet initialised.
    fields.Read("GameKey", GameKey);
    fields.Read("SecretKey", SecretKey);
    fields.Read("CustomDimensions01", CustomDimensions01);
    fields.Read("CustomDimensions02", CustomDimensions02);
    fields.Read("CustomDimensions03", CustomDimensions03);
}

void CGameAnalyticsImplementor::Awake() {
    // Comes before the subscription, so that the dimension lists are declared before a remote
    // config event can ask for a dimension to be set.
    InitializeSdk();
    // Kept across scene unloads as asked, so it is taken back by hand at destruction.
    CSOA::Subscribe(CGameSubjects::RemoteConfigDataLoaded, this, false);
    // Tells OnDestroy that there is a subscription to take back; it stays unset when Awake has not
    // run.
    subscribed_ = true;
    // Set once Awake has gone through its steps. InitializeSdk returns no result, so this flag
    // does not reflect the SDK's own state.
    IsInit = true;
}

void CGameAnalyticsImplementor::InitializeSdk() {
    CAnalyticsCallGuard::Run(BackEnd, "Initialize", [this] {
        GameAnalyticsApi& sdk = GameAnalyticsApi::Current();
        // The SDK lives for the whole run; each level scene's back-end finds it ready.
        if (sdk.IsInitialized()) return;
        // The lists must be in place before Initialize: GameAnalytics takes its configuration
        // ahead of initialisation and accepts only dimension values that were declared.
        sdk.ConfigureAvailableCustomDimensions(1, CustomDimensions01);
        sdk.ConfigureAvailableCustomDimensions(2, CustomDimensions02);
        sdk.ConfigureAvailableCustomDimensions(3, CustomDimensions03);
        sdk.Initialize(GameKey, SecretKey);
    });
}

void CGameAnalyticsImplementor::OnDestroy() {
    if (subscribed_) CSOA::Unsubscribe(CGameSubjects::RemoteConfigDataLoaded, this);
    // Cleared so that a second call does not unsubscribe again.
    subscribed_ = false;
}

// Reacts to the remote config event alone; a null argument or another key leaves the dimensions as
// they are.
void CGameAnalyticsImplementor::UpdateObserver(CObserverArgs* obj) {
    if (!obj || obj->GetKey() != CGameSubjects::RemoteConfigDataLoaded) return;
    // The observer interface delivers the base type, so the experiment name is reachable only
    // after this cast. Arguments of another type under the same key give null and are ignored.
    const auto* loaded = dynamic_cast<const CRemoteConfigObserverArgs*>(obj);
    if (!loaded) return;
    CAnalyticsCallGuard::Run(BackEnd, "SetCustomDimension", [loaded] {
        GameAnalyticsApi& sdk = GameAnalyticsApi::Current();
        // The same experiment name goes into all three dimensions, so each of the three configured
        // lists has to contain it for the value to be accepted everywhere.
        for (int slot = 1; slot <= 3; ++slot) sdk.SetCustomDimension(slot, loaded->ExperimentName);
    });
}

// ---- the SDK calls -----------------------------------------------------------------------

void CGameAnalyticsImplementor::Progression(GAProgressionStatus status, int level, int real_level,
                                            int score) {
    // The three progression parts are the world, the level and the real level. Level 12 with real
    // level 3 is sent as GAWorld, "level12", "reallevel3", with the score as the event's number.
    CAnalyticsCallGuard::Run(BackEnd, "NewProgressionEvent", [&] {
        GameAnalyticsApi::Current().NewProgressionEvent(status, GAWorld, "level" + T::Of(level),
                                                        "reallevel" + T::Of(real_level), score);
    });
}

// Last step of each design event: the id is complete here and goes out unchanged.
void CGameAnalyticsImplementor::Design(const std::string& event_id, std::optional<float> value) {
    CAnalyticsCallGuard::Run(BackEnd, "NewDesignEvent", [&] {
        // Tests whether a number was given, not whether it differs from zero. A score of 0 is sent
        // as a value of 0, while std::nullopt sends an event that has no value at all.
        if (value) {
            GameAnalyticsApi::Current().NewDesignEvent(event_id, *value);
        } else {
            GameAnalyticsApi::Current().NewDesignEvent(event_id);
        }
    });
}

// Common form of the events described by level and real level alone. The caller decides through
// the optional whether a number goes along: restarts, skips and high scores pass the score,
// launch, load and review events pass none.
void CGameAnalyticsImplementor::LevelDesign(const char* event_name, int level, int real_level,
                                            std::optional<float> value) {
    Design(DesignEventId(event_name, {{P::Level, T::Of(level)}, {P::RealLevel, T::Of(real_level)}}),
           value);
}

// Ad events have no room for the level or the time, so callers that need those send a design event
// as well. The ad network is the same constant for each of them.
void CGameAnalyticsImplementor::AdEvent(GAAdAction action, GAAdType type,
                                        const std::string& placement_id) {
    CAnalyticsCallGuard::Run(BackEnd, "NewAdEvent", [&] {
        GameAnalyticsApi::Current().NewAdEvent(action, type, AdSdkName, placement_id);
    });
}

// Companion of AdEvent that adds what the ad event lacks: level and real level in the id and the
// seconds since the level was loaded as the value. The ad type appears as text, so a banner ends
// in a "_Banner" segment followed by the placement.
void CGameAnalyticsImplementor::AdDesign(const char* event_name, int level, int real_level,
                                         EAdType ad_type, const std::string& placement_id,
                                         float time_since_from_level_load) {
    Design(DesignEventId(event_name, {{P::Level, T::Of(level)},
                                      {P::RealLevel, T::Of(real_level)},
                                      {P::AdType, T::Of(ad_type)},
                                      {"adplacement", placement_id}}),
           time_since_from_level_load);
}

// The zone is part of the id, so each zone is counted as an event of its own; no number is sent
// with it.
void CGameAnalyticsImplementor::Touch(const char* event_name, int level, int real_level, int zone) {
    Design(DesignEventId(event_name, {{P::Level, T::Of(level)},
                                      {P::RealLevel, T::Of(real_level)},
                                      {P::Zone, T::Of(zone)}}),
           std::nullopt);
}

// ---- level events ------------------------------------------------------------------------

void CGameAnalyticsImplementor::LevelStarted(int level, int score, int real_level,
                                             CAnalyticsData& /*additional_data*/) {
    // Start, completion and failure use progression events, which GameAnalytics pairs up by their
    // three parts. Level and real level must therefore be the same at the start and at the end of
    // one attempt.
    Progression(GAProgressionStatus::Start, level, real_level, score);
}

void CGameAnalyticsImplementor::LevelComplete(int level, int score, int real_level,
                                              CAnalyticsData& /*additional_data*/) {
    Progression(GAProgressionStatus::Complete, level, real_level, score);
}

void CGameAnalyticsImplementor::LevelFailed(int level, int score, int real_level,
                                            CAnalyticsData& /*additional_data*/) {
    Progression(GAProgressionStatus::Fail, level, real_level, score);
}

void CGameAnalyticsImplementor::LevelRestarted(int level, int score, int real_level,
                                               CAnalyticsData& /*additional_data*/) {
    // A restart is not one of the progression states used here, so it goes out as a design event.
    // The score becomes a float, which holds whole numbers exactly up to 16,777,216 and may round
    // larger ones.
    LevelDesign(N::LevelRestarted, level, real_level, static_cast<float>(score));
}

void CGameAnalyticsImplementor::LevelSkipped(int level, int score, int real_level,
                                             CAnalyticsData& /*additional_data*/) {
    // A skip sends no progression event either, so a level that was started and then skipped gets
    // neither a completion nor a failure from this call.
    LevelDesign(N::LevelSkipped, level, real_level, static_cast<float>(score));
}

void CGameAnalyticsImplementor::HighScoreAchived(int level, int score, int real_level) {
    LevelDesign(N::HighScoreAchived, level, real_level, static_cast<float>(score));
}

// ---- stages, upgrades, rounds ------------------------------------------------------------

void CGameAnalyticsImplementor::OnStageComplete(int level, int stage, int score, int real_level) {
    // The score is the value and stays out of the id. Ids thus differ by level, real level and
    // stage only, and the scores of one stage gather under one event.
    Design(DesignEventId(N::OnStageComplete, {{P::Level, T::Of(level)},
                                              {P::RealLevel, T::Of(real_level)},
                                              {P::Stage, T::Of(stage)}}),
           static_cast<float>(score));
}

// Same segments in the same order as OnStageComplete, so start and completion of a stage differ in
// the event name alone.
void CGameAnalyticsImplementor::OnStageStart(int level, int stage, int score, int real_level) {
    Design(DesignEventId(N::OnStageStart, {{P::Level, T::Of(level)},
                                           {P::RealLevel, T::Of(real_level)},
                                           {P::Stage, T::Of(stage)}}),
           static_cast<float>(score));
}

void CGameAnalyticsImplementor::OnStageFailed(int level, int stage, int fail_param, int score,
                                              int real_level) {
    // The fail parameter is the last segment: 3 ends the id in ":successivefailcount_3". Failures
    // with different counts are therefore separate events, each with its own scores.
    Design(DesignEventId(N::OnStageFailed, {{P::Level, T::Of(level)},
                                            {P::RealLevel, T::Of(real_level)},
                                            {P::Stage, T::Of(stage)},
                                            {"successivefailcount", T::Of(fail_param)}}),
           static_cast<float>(score));
}

void CGameAnalyticsImplementor::UpdagradePurchased(const std::string& upgrade_name,
                                                   int upgrade_level, int cost) {
    // Name and level of the upgrade identify the event and the cost is its value, so costs can be
    // summed or averaged per upgrade level.
    Design(DesignEventId(N::UpgradePurchased,
                         {{P::UpgradeName, upgrade_name}, {P::UpgradeLevel, T::Of(upgrade_level)}}),
           static_cast<float>(cost));
}

void CGameAnalyticsImplementor::ContentUnlocked(const std::string& content_name,
                                                int unlock_number) {
    // The unlock number belongs to the id, not to the value: "sword" with number 2 gives the
    // segments "contentname_sword:unlocknumber_2".
    Design(DesignEventId(N::ContentUnlocked,
                         {{"contentname", content_name}, {"unlocknumber", T::Of(unlock_number)}}),
           std::nullopt);
}

void CGameAnalyticsImplementor::TutorialComplete(const std::string& tutorial_id,
                                                 int tutorial_step) {
    // The step is a segment, so each step of a tutorial is counted separately under the same
    // tutorial id.
    Design(DesignEventId(N::TutorialComplete,
                         {{P::TutorialId, tutorial_id}, {P::TutorialStep, T::Of(tutorial_step)}}),
           std::nullopt);
}

// Round, wins and losses all go into the id, which makes each combination an event of its own;
// with no value the report is a plain count.
void CGameAnalyticsImplementor::RoundStarted(int round, int wins, int loses) {
    Design(
        DesignEventId(N::RoundStarted,
                      {{P::Round, T::Of(round)}, {P::Wins, T::Of(wins)}, {P::Loses, T::Of(loses)}}),
        std::nullopt);
}

// Mirrors RoundStarted segment for segment, with another event name.
void CGameAnalyticsImplementor::RoundComplete(int round, int wins, int loses) {
    Design(
        DesignEventId(N::RoundComplete,
                      {{P::Round, T::Of(round)}, {P::Wins, T::Of(wins)}, {P::Loses, T::Of(loses)}}),
        std::nullopt);
}

// The stage comes before the real level in the parameter list but after it in the id, which keeps
// the segment order of the other stage events. Both are plain integers, so the compiler does not
// notice when a caller swaps them.
void CGameAnalyticsImplementor::LogFailReason(int level, int fail_reason, float fail_time_sec,
                                              int stage, int real_level) {
    Design(DesignEventId(N::FailReason, {{P::Level, T::Of(level)},
                                         {P::RealLevel, T::Of(real_level)},
                                         {P::Stage, T::Of(stage)},
                                         {P::FailReason, T::Of(fail_reason)}}),
           fail_time_sec);
}

// ---- ads ---------------------------------------------------------------------------------

void CGameAnalyticsImplementor::RequestAdDisplay(int /*level*/, int /*real_level*/, EAdType ad_type,
                                                 const std::string& placement_id,
                                                 float /*time_since_from_level_load*/) {
    // A request sends the ad event alone; level, real level and time are not reported until the ad
    // is shown, clicked, closed or has failed.
    AdEvent(GAAdAction::Request, GAAdTypeOf(ad_type), placement_id);
}

void CGameAnalyticsImplementor::LogAdDiplayed(int level, int real_level, EAdType ad_type,
                                              const std::string& placement_id,
                                              float time_since_from_level_load) {
    // Two events leave for one display: the ad event feeds the SDK's own ad reports, and the
    // design event records the level and the time.
    AdEvent(GAAdAction::Show, GAAdTypeOf(ad_type), placement_id);
    AdDesign(N::AdDisplayed, level, real_level, ad_type, placement_id, time_since_from_level_load);
}

void CGameAnalyticsImplementor::LogAdClosed(int level, int real_level, EAdType ad_type,
                                            const std::string& placement_id,
                                            float time_since_from_level_load) {
    // GameAnalytics has no closing action: only the design event.
    AdDesign(N::AdClosed, level, real_level, ad_type, placement_id, time_since_from_level_load);
}

void CGameAnalyticsImplementor::LogAdClicked(int level, int real_level, EAdType ad_type,
                                             const std::string& placement_id,
                                             float time_since_from_level_load) {
    AdEvent(GAAdAction::Clicked, GAAdTypeOf(ad_type), placement_id);
    AdDesign(N::AdClicked, level, real_level, ad_type, placement_id, time_since_from_level_load);
}

void CGameAnalyticsImplementor::LogAdFailed(int level, int real_level, EAdType ad_type,
                                            const std::string& placement_id,
                                            float time_since_from_level_load) {
    // FailedShow covers a failure whatever its cause, since no reason is passed in; the design
    // event adds where and when it happened.
    AdEvent(GAAdAction::FailedShow, GAAdTypeOf(ad_type), placement_id);
    AdDesign(N::AdFailed, level, real_level, ad_type, placement_id, time_since_from_level_load);
}

void CGameAnalyticsImplementor::LogRewardFromRewardedAd(int level, int real_level,
                                                        int /*item_type*/,
                                                        const std::string& placement_id, int reward,
                                                        float time_since_from_level_load) {
    // Only rewarded videos pay rewards, whatever the item type says.
    AdEvent(GAAdAction::RewardReceived, GAAdType::RewardedVideo, placement_id);
    // Built here and not through AdDesign because the reward amount takes the place of the ad
    // type. The amount is a segment, so 50 and 100 count as different events, and the value stays
    // free for the time.
    Design(DesignEventId(N::AdRewardReceived, {{P::Level, T::Of(level)},
                                               {P::RealLevel, T::Of(real_level)},
                                               {"adplacement", placement_id},
                                               {P::Reward, T::Of(reward)}}),
           time_since_from_level_load);
}

// ---- events with the stage and the time since the level was loaded -----------------------

void CGameAnalyticsImplementor::LogButtonClick(int level, int real_level, int stage,
                                               const std::string& button_name,
                                               float time_since_from_level_load) {
    // The pattern of this group: level, real level and stage first, then the one segment that
    // tells the events apart, with the time since the level load as the value.
    Design(DesignEventId(N::ButtonClick, {{P::Level, T::Of(level)},
                                          {P::RealLevel, T::Of(real_level)},
                                          {P::Stage, T::Of(stage)},
                                          {P::ButtonName, button_name}}),
           time_since_from_level_load);
}

void CGameAnalyticsImplementor::LogCheckPoint(int level, int real_level, int stage,
                                              const std::string& checkpoint,
                                              float time_since_from_level_load) {
    Design(DesignEventId(N::Checkpoint, {{P::Level, T::Of(level)},
                                         {P::RealLevel, T::Of(real_level)},
                                         {P::Stage, T::Of(stage)},
                                         {P::CheckPoint, checkpoint}}),
           time_since_from_level_load);
}

void CGameAnalyticsImplementor::LogSystemStatus(int level, int real_level, int stage, int app_state,
                                                float time_since_from_level_load) {
    // The state goes out as its number; LogAppState below reports a text under another event name
    // and without stage or time.
    Design(DesignEventId(N::SystemStat, {{P::Level, T::Of(level)},
                                         {P::RealLevel, T::Of(real_level)},
                                         {P::Stage, T::Of(stage)},
                                         {P::AppState, T::Of(app_state)}}),
           time_since_from_level_load);
}

void CGameAnalyticsImplementor::LogException(int level, int real_level, int stage,
                                             const std::string& log,
                                             float time_since_from_level_load) {
    // The log text becomes part of the id, so two exceptions are counted together only if their
    // texts match exactly.
    Design(DesignEventId(N::Exception, {{P::Level, T::Of(level)},
                                        {P::RealLevel, T::Of(real_level)},
                                        {P::Stage, T::Of(stage)},
                                        {P::ExceptionLog, log}}),
           time_since_from_level_load);
}

// ---- events with the level and real level and one more segment ------------------------------

void CGameAnalyticsImplementor::LogPlayTime(int level, bool is_win, float level_play_time_sec,
                                            int real_level) {
    // The bool overload writes "True" or "False", so a won level ends in ":iswin_True". Won and
    // lost play times are thereby kept apart, each with its seconds as the value.
    Design(DesignEventId(N::LevelPlayTime, {{P::Level, T::Of(level)},
                                            {P::RealLevel, T::Of(real_level)},
                                            {"iswin", T::Of(is_win)}}),
           level_play_time_sec);
}

void CGameAnalyticsImplementor::LogUpgrade(int level, int real_level, const std::string& item_name,
                                           float current_val) {
    // The value is the item's current number as passed in, already a float and not converted.
    Design(DesignEventId(N::ItemUpgrade, {{P::Level, T::Of(level)},
                                          {P::RealLevel, T::Of(real_level)},
                                          {P::ItemName, item_name}}),
           current_val);
}

void CGameAnalyticsImplementor::LogSpecialLevelPlay(int level, int real_level,
                                                    const std::string& level_name) {
    Design(DesignEventId(N::SpecialLevelPlay, {{P::Level, T::Of(level)},
                                               {P::RealLevel, T::Of(real_level)},
                                               {P::LevelName, level_name}}),
           std::nullopt);
}

// The previous screen is not sent: visits are counted per screen, whichever way the player came.
void CGameAnalyticsImplementor::LogScreenVisit(int level, int real_level,
                                               const std::string& screen_name,
                                               const std::string& /*from_screen*/) {
    Design(DesignEventId(N::ScreenVisit, {{P::Level, T::Of(level)},
                                          {P::RealLevel, T::Of(real_level)},
                                          {"screenname", screen_name}}),
           std::nullopt);
}

void CGameAnalyticsImplementor::LogItemPurchaseWithInGameCurrency(int level, int real_level,
                                                                  const std::string& item_name,
                                                                  int coin) {
    // The coins are the value, so spending can be added up per item and level.
    Design(DesignEventId(N::ItemPurchaseInGameCurrency, {{P::Level, T::Of(level)},
                                                         {P::RealLevel, T::Of(real_level)},
                                                         {P::ItemName, item_name}}),
           static_cast<float>(coin));
}

// Nothing is paid in coins here, so the event has no value and just counts the purchases of the
// item.
void CGameAnalyticsImplementor::LogItemPurchaseWithRewardedAd(int level, int real_level,
                                                              const std::string& item_name) {
    Design(DesignEventId(N::ItemPurchaseRewardedVideo, {{P::Level, T::Of(level)},
                                                        {P::RealLevel, T::Of(real_level)},
                                                        {P::ItemName, item_name}}),
           std::nullopt);
}

// Up to four free parameters: a pair with an empty name is left out, so event "x" with just a = 1
// gives "x:a_1". Gaps are allowed, as the remaining pairs close up in order. The value is a plain
// float and is sent even when it is 0.
void CGameAnalyticsImplementor::LogGeneralDesingEvent(
    const std::string& event_name, float event_value, const std::string& param1_name,
    const std::string& param1_value, const std::string& param2_name,
    const std::string& param2_value, const std::string& param3_name,
    const std::string& param3_value, const std::string& param4_name,
    const std::string& param4_value) {
    Design(DesignEventId(event_name, {{param1_name, param1_value},
                                      {param2_name, param2_value},
                                      {param3_name, param3_value},
                                      {param4_name, param4_value}}),
           event_value);
}

// Like the general event, but with the level, real level and stage always in front. An empty
// parameter name leaves an id with those three segments.
void CGameAnalyticsImplementor::LogGeneralDesignEventLevelAware(const std::string& event_name,
                                                                float event_value, int level,
                                                                int real_level, int stage,
                                                                const std::string& param1_name,
                                                                const std::string& param1_value) {
    Design(DesignEventId(event_name, {{P::Level, T::Of(level)},
                                      {P::RealLevel, T::Of(real_level)},
                                      {P::Stage, T::Of(stage)},
                                      {param1_name, param1_value}}),
           event_value);
}

void CGameAnalyticsImplementor::LogIngameCurrency(int level, int real_level, int val) {
    // The amount is sent twice: 50 gives the segment "currecy_50" and the value 50. The id thus
    // changes with each new amount, and the value still allows averages.
    Design(DesignEventId(N::IngameCurrency, {{P::Level, T::Of(level)},
                                             {P::RealLevel, T::Of(real_level)},
                                             {"currecy", T::Of(val)}}),
           static_cast<float>(val));
}

// The four touch events differ in their event name alone, which separates screen and phase; Touch
// builds the rest, so their ids stay alike.
void CGameAnalyticsImplementor::LogGamePlayScreenTouchStart(int level, int real_level, int zone) {
    Touch(N::GamePlayScreenTouchStart, level, real_level, zone);
}

void CGameAnalyticsImplementor::LogGamePlayScreenTouchEnd(int level, int real_level, int zone) {
    Touch(N::GamePlayScreenTouchEnd, level, real_level, zone);
}

void CGameAnalyticsImplementor::LogMainMenuScreenTouchStart(int level, int real_level, int zone) {
    Touch(N::MainMenuScreenTouchStart, level, real_level, zone);
}

void CGameAnalyticsImplementor::LogMainMenuScreenTouchEnd(int level, int real_level, int zone) {
    Touch(N::MainMenuScreenTouchEnd, level, real_level, zone);
}

// No number accompanies a launch, so std::nullopt makes it a plain count per level and real level.
void CGameAnalyticsImplementor::LogAppLaunched(int level, int real_level) {
    LevelDesign(N::AppLaunched, level, real_level, std::nullopt);
}

void CGameAnalyticsImplementor::LogLevelLoaded(int level, int real_level) {
    LevelDesign(N::LevelLoaded, level, real_level, std::nullopt);
}

// The highest class is not reported. The average and lowest classes are segments, such as
// "avefpslclass_FPS_GET55LT60", which group the sessions into ranges, while the exact average, say
// 57.5, is the value.
void CGameAnalyticsImplementor::LogFPS(int level, int real_level, float average_fps,
                                       EFPSClass ave_fps_class, EFPSClass min_fps_class,
                                       EFPSClass /*max_fps_class*/) {
    Design(DesignEventId(N::FPS, {{P::Level, T::Of(level)},
                                  {P::RealLevel, T::Of(real_level)},
                                  {"avefpslclass", T::Of(ave_fps_class)},
                                  {"minfpslclass", T::Of(min_fps_class)}}),
           average_fps);
}

void CGameAnalyticsImplementor::LogSpecialLevelStart(int level, int real_level,
                                                     const std::string& special_level_name) {
    // The name is a segment, so starts are counted per special level as well as per level and real
    // level.
    Design(DesignEventId(N::SpecialLevelStart, {{P::Level, T::Of(level)},
                                                {P::RealLevel, T::Of(real_level)},
                                                {"speciallevelname", special_level_name}}),
           std::nullopt);
}

void CGameAnalyticsImplementor::LogAppReviewDisplay(int level, int real_level) {
    LevelDesign(N::AppReview, level, real_level, std::nullopt);
}

void CGameAnalyticsImplementor::LogAppState(int level, int real_level,
                                            const std::string& app_state) {
    // The state is taken as the caller's text, so its spelling decides which event it counts
    // towards.
    Design(DesignEventId(N::AppState, {{P::Level, T::Of(level)},
                                       {P::RealLevel, T::Of(real_level)},
                                       {"app_state", app_state}}),
           std::nullopt);
}

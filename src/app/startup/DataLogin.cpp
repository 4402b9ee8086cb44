/*
 * Applies the server's login reply to the game. Each reply renews the access key and the sort
 * order, but only the first one goes further: it is stored in Data::login, then the experiments,
 * the player and the social member are set up, and the features take their sections. The quest and
 * campaign helpers read Data::login and the experiments instead of taking the reply as a
 * parameter, so they work only once both are in place. An absent section is logged or skipped, and
 * the rest of the login goes on.
 */
#include "core/data/Data.h"
#include "core/data/DataReaders.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/LiveData.h"
#include "core/data/PlayerResource.h"
#include "core/data/RefreshableData.h"
#include "core/json/JSON.h"
#include "core/json/Secrets.h"
#include "core/time/GameTimer.h"
#include "features/campaigns/DailyChallenge.h"
#include "features/campaigns/LikelyToLapse.h"
#include "features/friends/FacebookMember.h"
#include "features/friends/GoogleMember.h"
#include "features/quests/PathToRiches.h"
#include "features/quests/Quest.h"
#include "features/quests/RaceToRiches.h"
#include "lobby/data/LobbyOption.h"
#include "platform/base/Format.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "services/experiments/ExperimentManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/support/HelpShift.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/CreditsEconomy.h"
#include "store/buffs/ModifyDailyBonusReducedTimerBuff.h"
#include "store/rewards/WatchToEarn.h"
#include "store/sales/StarterDialog.h"
#include "store/sales/SubscriptionManager.h"
#include "store/vip/LinkedVipProgram.h"

namespace casino {

namespace {

/// Reports a section that the login data should have had, without giving its access key away.
void logMissingSection(const char* pattern, const char* section)
{
    // Patterns get the section's key as {0} and the masked login JSON as {1}.
    logError(formatText(pattern, section, maskSecrets(Data::login->ToString())));
}

void createSocialMember()
{
    Crittercism::LeaveBreadcrumb("About to load friends list and google data");
    if (SlotsPlayer::isGoogleUser())
        GoogleMember::createPlayerGoogleMember();
    else
        FacebookMember::createPlayerFacebookMember();
}

void countSession()
{
    Crittercism::LeaveBreadcrumb("About to log our session count");
    StatsManager::Instance()->LogCount("start_session", "session_count");
    StatsManager::Instance()->LogCount("start_session", "client_version", Glb::clientVersion());
}

// Without the section the WatchToEarn fields keep the values they had, and no timer is set.
void readWatchToEarn(const Shared<JSON>& section)
{
    if (!section)
        return;
    WatchToEarn::isServerEnabled = section->getBool("enabled");
    WatchToEarn::rewardAmount = section->getLong("reward_amount");
    // The reply holds a count, of which only zero or not matters: 0 means not seen, 3 means seen.
    WatchToEarn::motdSeen = section->getInt("motd_count") != 0;
    WatchToEarn::inventory = section->getInt("inventory");
    RefreshableData::setDataTimer("mobile_w2e_inventory_ttl", section->getInt("inventory_ttl"),
        {"mobile_w2e_inventory", "mobile_w2e_reward_amount"});
}

// Tells three cases apart: no section at all is an error logged with the JSON, a section that is
// there but not valid is only a warning, and a valid one starts the event.
void startLikelyToLapse()
{
    constexpr const char* key = "ltl_reengagement";
    const Shared<JSON> section = Data::login->getJSON(key);
    if (!section) {
        logMissingSection(
            "user is in LikelyToLapse experiment, but can't find section {0} in login data JSON: {1}", key);
    } else if (section->isValid()) {
        // The event makes itself the current one.
        makeShared<LikelyToLapse>(section);
    } else {
        logWarning(
            "user is in LikelyToLapse experiment, but LTL section empty, is liveData LTL_REENGAGEMENT_ENABLE enabled?");
    }
}

// Looks for the section before making the quest, so a missing configuration leaves no quest
// active.
void startPathToRiches(const std::string& questKey, int endDate)
{
    constexpr const char* key = "quests.path_to_riches";
    const Shared<JSON> section = Data::login->getJSON(key);
    if (!section) {
        logMissingSection("path_to_riches is current quest, but can't find section {0} in JSON: {1}", key);
        return;
    }
    const auto quest = makeShared<PathToRiches>(questKey, endDate);
    quest->activate();
    quest->setConfiguration(section);
}

// Here, unlike in startPathToRiches(), the quest is made and activated even when the section is
// null, so DailyChallenge has to accept a null section. Only the count of collectibles depends on
// it: without the section the player's questCollectibles stays as it was.
void startDailyChallenge(const std::string& questKey, int endDate)
{
    constexpr const char* key = "quests.daily_challenge";
    const Shared<JSON> section = Data::login->getJSON(key);
    makeShared<DailyChallenge>(questKey, endDate, section)->activate();
    if (section)
        SlotsPlayer::instance()->questCollectibles = DailyChallenge::GetCollectibleAmountFromJSON(section);
    else
        logMissingSection("Can't find {0} in JSON: {1}", key);
}

// Starts at most one quest, the one that the live data names, and only for a player in its
// experiment. An empty or unknown key starts nothing.
void startActiveQuest()
{
    const std::string key = Data::liveData->getString("QUESTS_CURRENT_ACTIVE_QUEST");
    // A function rather than a value, so the date is read only when a quest is about to start.
    const auto endDate = [] { return Data::liveData->getInt("QUESTS_ACTIVE_QUEST_END_DATE"); };

    if (key == "path_to_riches") {
        if (ExperimentWrapper::PathToRichesQuest::isInExperiment())
            startPathToRiches(key, endDate());
    } else if (key == "daily_challenge") {
        // Membership in either of the two experiments is enough.
        if (ExperimentWrapper::DailyChallengeQuest2::isInExperiment()
            || ExperimentWrapper::DailyChallengeQuest::isInExperiment())
            startDailyChallenge(key, endDate());
    } else if (key == "race_to_riches") {
        // A negative count bars the player from the race, while 0 lets them in.
        if (SlotsPlayer::instance()->questCollectibles >= 0 && ExperimentWrapper::RaceToRichesQuest::isInExperiment())
            makeShared<RaceToRiches>(key, endDate())->activate();
    }
}

} // namespace

/// Takes the session's access key and first sort order from each login, and hands the first login's sections to the
/// game's features.
void DataReaders::loginDataRead(const Shared<JSON>& data)
{
    // These two lines stand before the early return because a later login brings a new key and
    // sort order as well, while the player's data must not be set up twice. A reply that names no
    // sort order starts at 1.
    Server::accessKey = data->getString("session.access_key");
    ServerAction::continueSortOrdersFrom(data->getInt("session.next_sort_order", 1));
    if (Data::isPlayerDataSet)
        return;
    // Must come before the helpers below, which read their sections from Data::login.
    Data::login = data;
    Data::isPlayerDataSet = true;

    PlayerResource::resetStaticClassData();
    // The experiments have to be filled before the isInExperiment() checks further down, which
    // decide on the campaign and the quest.
    ExperimentManager::populateAll(data->getJSON("exp_variants"));
    ExperimentManager::populateIrka(data->getJSON("irka"));
    SlotsPlayer::instance()->init();
    createSocialMember();

    ModifyDailyBonusReducedTimerBuff::init();
    WatchToEarn::initializeAdAgencies();
    Glb::EARLY_ACCESS_MIN_BET_MULTIPLIER = data->getLong("vip_early_access_min_bet_multiplier", 1);
    Glb::EARLY_ACCESS_WAGER_SET = data->getString("vip_early_access_wager_set");
    LobbyOption::freePreviewLocalizationKey = data->getString("player.free_preview_localization_key");
    countSession();
    Server::makeErrorBaseStrings();

    readWatchToEarn(data->getJSON("mobile_w2e"));
    ProgressiveJackpot::blacklist = data->getStringArray("pjp_poolkey_blacklist");
    if (ExperimentWrapper::LikelyToLapseExperiment::isInExperiment())
        startLikelyToLapse();
    // Follows the player's init(), since the race checks questCollectibles and the daily challenge
    // writes it.
    startActiveQuest();
    StarterDialog::saleTimer = makeShared<GameTimer>(data->getInt("player.tickers.jxt_starter_pack.time_remaining"));
    LinkedVipProgram::incentiveCredits = data->getLong("player.network_connect_incentive.credits");
    CreditsEconomy::setMultiplier(data->getLong("player.economy_multiplier", -1));
    HelpShift::login();
    SubscriptionManager::setSubscriptionState(data->getJSON("subscriptions"));
}

} // namespace casino

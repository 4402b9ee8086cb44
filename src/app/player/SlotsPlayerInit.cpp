/*
 * Turns the login data into the state of the player for the session. SlotsPlayer::init takes the
 * player record out of Data::login and hands it to small readers, which fill the player's own
 * fields as well as statics of other features, such as InviteRewards, DailyChallenge and Quest.
 * The order matters: custom data is loaded before the steps that look up or clear its flags, and
 * the resources exist before the first-visit test reads their amounts. The quest reset counter
 * kept in Settings is compared first and overwritten afterwards. The logged-in mark comes near the
 * end, once everything has been read.
 */
#include "app/player/SlotsPlayer.h"

#include "app/Glb.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "features/campaigns/DailyChallenge.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "features/quests/Quest.h"
#include "lobby/data/GameExperience.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/UAWrapper.h"
#include "server/actions/NetworkAction.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/buffs/Buff.h"
#include "store/rewards/InviteRewards.h"
#include "store/vip/GiftedSpinsVipMultiplier.h"
#include "store/vip/LinkedVipProgram.h"

namespace casino {

namespace {

// 30 days of 86,400 seconds each.
constexpr int thirtyDaysInSeconds = 2'592'000;
constexpr const char* lastQuestCounterKey = "lastQuestCounter";

void readLinkedVipState(const Shared<JSON>& player)
{
    // A record without a status reads as "nothing", which matches neither state, so both flags
    // then keep the values they had.
    const std::string status = player->getString("network_state.status", "nothing");
    if (status == NetworkAction::CONNECTED || status == NetworkAction::PENDING) {
        LinkedVipProgram::isConnected = status == NetworkAction::CONNECTED;
        LinkedVipProgram::isPending = status == NetworkAction::PENDING;
    }
}

void readInvites(const Shared<JSON>& player)
{
    // The count itself is assigned on every login, but the three sections below are optional, and
    // a missing one leaves its static as it was.
    InviteRewards::acceptedInvites = player->getInt("accepted_invites");
    if (const Shared<JSON> invites = player->getJSON("incentivized_invites"))
        InviteRewards::acceptedIncentiveInvites = invites->getInt("accept_invite_count");
    if (const Shared<JSON> accepted = player->getJSON("request_accepted"))
        InviteRewards::incentivizeClaimsAccepted = accepted->getInt("friend_invite_incentive_claim");
    if (const Shared<JSON> limits = player->getJSON("request_limits"))
        InviteRewards::incentivizeClaimsRemaining = limits->getInt("friend_invite_incentive_claim");
}

Shared<GameTimerRange> makeUnlockAllGamesTimer()
{
    // Either the live setting or the experiment switches the unlock on. The start and end come
    // from Glb in both cases, so the live data must have been read before this timer is built.
    const bool isOn = Glb::UNLOCK_ALL_GAMES || ExperimentWrapper::UnlockAllGames::isInExperiment();
    return makeShared<GameTimerRange>(Glb::UNLOCK_ALL_GAMES_START_TIME, Glb::UNLOCK_ALL_GAMES_END_TIME, isOn);
}

Shared<DailyBonusGameTimer> makeDailyBonusTimer(const Shared<JSON>& player)
{
    // Stays null when no entry has either key, so users of the timer have to check for that. If
    // several entries match, the last one wins.
    Shared<DailyBonusGameTimer> timer;
    for (const Shared<JSON>& entry : player->getJsonArray("timers")) {
        // A null entry gets an empty key, which matches nothing and is passed over.
        const std::string key = entry ? entry->getString("key_name") : "";
        if (key == "bonus" || key == "jxt_bonus")
            timer = makeShared<DailyBonusGameTimer>(entry);
    }
    return timer;
}

/// The server keeps when the bonus was last collected, so a collection whose mark was lost on the way (queued as the
/// game reset, or in a batch that never arrived) still ends the first-time guide to collecting it.
void markAnEarlierCollection(const Shared<DailyBonusGameTimer>& timer)
{
    const char* const collected = CustomPlayerData::FTUE_COLLECTED_DAILY_BONUS;
    // The flag is written only when it is not set yet, so later logins do not write it again. A
    // null timer, or one that was never collected, changes nothing.
    if (timer && timer->dateLastCollected != DailyBonusGameTimer::NEVER_COLLECTED
        && !CustomPlayerData::getBool(collected))
        CustomPlayerData::setValue(collected, true);
}

void readTimestamp(int& target, const Shared<JSON>& timestamps, const char* key)
{
    // Text that does not parse as a date, including that of a missing key, leaves the target at
    // its earlier value instead of resetting it to 0.
    if (const std::optional<DateTime> moment = DateTime::tryParse(timestamps->getString(key)))
        target = static_cast<int>(moment->unixSeconds());
}

void readTimestamps(const Shared<JSON>& timestamps)
{
    if (!timestamps)
        return;
    readTimestamp(DailyChallenge::lastSeenAnnouncementDialog, timestamps, "daily_challenge_announcement_seen");
    readTimestamp(DailyChallenge::lastSeenOverDialog, timestamps, "daily_challenge_over_seen");
    // Kept as the raw text, unlike the two above, which become Unix seconds.
    GiftedSpinsVipMultiplier::timestampValue = timestamps->getString("vip_gifted_freespin_ts");
}

/// A quest that has started over forgets what the player has seen of its last run.
void readResetCounter(const Shared<JSON>& quest, const List<std::string>& progressFields)
{
    Quest::resetCounter = quest->getInt("reset_counter");
    // An unchanged counter means the same run goes on, so the progress flags stay. With 4 stored
    // and 5 from the server, the flags are cleared; with 5 and 5 they are kept.
    if (Quest::resetCounter == Settings::getInt(lastQuestCounterKey))
        return;
    for (const std::string& field : progressFields)
        CustomPlayerData::setValue(field, false);
}

} // namespace

// Needs Data::login to be filled. Without a player record it throws before any field is changed,
// so isLoggedIn is not set by a failed call.
void SlotsPlayer::init()
{
    const Shared<JSON> login = Data::login;
    const Shared<JSON> player = login ? login->getJSON("player") : nullptr;
    if (!player)
        throw Fault("The login data has no player record");

    readLinkedVipState(player);
    readRecord(player);
    // Has to follow readRecord, which fills the country.
    if (Data::debugMode && country.empty())
        Data::showIssue("Player's country data is empty! This will result in no regional game locking.", true);
    // Must come before markAnEarlierCollection and readQuests, since both read or write these
    // custom values.
    CustomPlayerData::populateAll(player->getJSON("custom_data"));
    readAccess(player);
    readInvites(player);
    unlockAllGamesTimer = makeUnlockAllGamesTimer();

    credits = PlayerResource::createResource("credits", player->getLong("credits"));
    xp = PlayerResource::createResource("xp", player->getLong("experience"));
    readSupportFacts(player);
    dailyBonusTimer = makeDailyBonusTimer(player);
    markAnEarlierCollection(dailyBonusTimer);
    // Read from the login data itself and not from the player record. The default of 1 leaves
    // amounts unscaled when the field is absent.
    GiftedSpinsVipMultiplier::playerMultiplier = login->getLong("gifted_spins_vip_multiplier", 1);

    // No experience at all is what counts as new, whatever the credits are.
    const bool isNewPlayer = xp->amount == 0;
    uaWrapperInit(isNewPlayer);
    // Stricter than isNewPlayer: the first play must also carry this session's start time, and the
    // credits must still be the untouched initial amount. A player with 0 xp who comes back in a
    // later session is new but not on a first visit.
    isFirstVisit =
        isNewPlayer && firstPlayTime == GameTimer::sessionStartTime && credits->amount == Glb::INITIAL_CREDITS;

    readQuests(login);
    readTimestamps(player->getJSON("my_timestamps"));
    // Only now may the stored counter change. Stored before readQuests, it would equal the new
    // one, and a quest that started over would keep its old flags.
    Settings::setInt(lastQuestCounterKey, Quest::resetCounter);
    Settings::save();
    Buff::init(login->getJsonArray("buffs"));

    loginTime = Time::utcNow().toLocalTime();
    isLoggedIn = true;
    Crittercism::LeaveBreadcrumb("Player logged in");
}

void SlotsPlayer::readRecord(const Shared<JSON>& player)
{
    firstPlayTime = player->getInt("started_playing_at_timestamp");
    vipPoints = player->getInt("vip_points");
    vipNewLevel = player->getInt("vip_new_level");
    country = player->getString("country");
    creditsAcceptLimit = player->getInt("request_limits.send_credits");
    giftBonusAcceptLimit = player->getInt("request_limits.send_gift_bonus");
    challengeBonusAcceptLimit = player->getInt("request_limits.send_challenge_bonus");
    challengeResultAcceptsLeft = player->getInt("request_limits.challenge_result");
    creditSendLimit = player->getInt("request_limits.send_credits_sends");
    likesUs = player->getBool("likes_us");
    didAcceptDisclaimer = player->getBool("has_read_disclaimer");
    // Sent as a number, where any value but 0 means accepted.
    didAcceptTOS = player->getInt("tos_accepted") != 0;
    // Falls back to the same default as DataReaders::basicDataRead, which writes this field too.
    mergeBonus = player->getLong("merge_bonus", defaultMergeBonus);
    isPayerWeb = player->getInt("spend_count") > 0;
    isPayerMobile = player->getInt("spend_count_mobile") > 0;
    didRedeemPQNSlotsGameUnlock = player->getBool("did_redeem_pqn_slots_game_unlock");
}

void SlotsPlayer::readAccess(const Shared<JSON>& player)
{
    // Access and payments default to true, so a record that lacks these fields does not lock the
    // player out.
    allowedAccess = player->getBool("allowed_access", true);
    allowedPayments = player->getBool("allowed_payments", true);
    forceAllLogging = player->getBool("log_everything");
    // A second way to turn logging on: the stamp only has to be non-empty, and its value is not
    // looked at.
    if (!forceAllLogging && !player->getString("my_timestamps.force_logging").empty()) {
        forceAllLogging = true;
        logError("turning on player specific logging");
    }
    // Switches the three logs on but never off, so a player without forced logging keeps whatever
    // the sampling in the basic data decided.
    if (forceAllLogging)
        Glb::serverLogErrors = Glb::serverLogWarnings = Glb::serverLogPayments = true;
}

void SlotsPlayer::readSupportFacts(const Shared<JSON>& player)
{
    vipSpendTier = player->getInt("vip_spend_tier", -1);
    // Tier 1 and above count. Tier 0 and the -1 of a missing field both give false.
    spent200OrMore = vipSpendTier > 0;
    logInfo(formatText("HelpShift> vip_spend_tier = {0} spent200OrMore = {1}", vipSpendTier, spent200OrMore));

    secondsSinceLastPlayed = player->getInt("time_since_last_played", -1);
    // The limit is inclusive: 2,592,000 seconds is still "Active", 2,592,001 is "Inactive". A
    // missing value reads as -1 and so counts as active.
    playedInTheLast30Days = secondsSinceLastPlayed <= thirtyDaysInSeconds;
    vipStatus = playedInTheLast30Days ? "Active" : "Inactive";
    logInfo(formatText("HelpShift> secondsSinceLastPlayed = {0} vipStatus = {1} playedInTheLast30Days = {2}",
        secondsSinceLastPlayed, vipStatus, playedInTheLast30Days));
}

void SlotsPlayer::readQuests(const Shared<JSON>& login)
{
    if (const Shared<JSON> race = login->getJSON("quests.race_to_riches")) {
        // -1 tells a missing inventory from an empty one, which is 0.
        questCollectibles = race->getInt("inventory", -1);
        hasRaceToRichesDailyBonus = race->getBool("has_daily_bonus");
        // No custom flags belong to this quest, so the call only takes over its counter.
        readResetCounter(race, {});
    }
    if (const Shared<JSON> path = login->getJSON("quests.path_to_riches")) {
        readResetCounter(
            path, {"path_to_riches_seen_final_wheel", "path_to_riches_seen_challenge_over", "ptr_clicked_first_node"});
    }
    if (const Shared<JSON> challenge = login->getJSON("quests.daily_challenge")) {
        // Any inventory above 0 means the challenge was won.
        DailyChallenge::didWin = challenge->getInt("inventory") > 0;
        readResetCounter(challenge, {"daily_challenge_did_win"});
    } else {
        // Without a challenge section the last known result comes from the player's custom data,
        // which init has loaded by now.
        DailyChallenge::didWin = CustomPlayerData::getBool("daily_challenge_did_win");
    }
}

// Reports a new registration and a changed client version to the attribution service. It relies on
// the caller's test for a new player, so xp must have been created first.
void SlotsPlayer::uaWrapperInit(bool isNewPlayer)
{
    const auto attribution = UAWrapper::Instance();
    if (isNewPlayer) {
        attribution->OnRegistration();
        GameExperience::uaWrapperFTUEComplete = true;
    }

    constexpr const char* versionKey = "CLIENT_VERSION";
    if (Settings::getString(versionKey) != Glb::clientVersion()) {
        attribution->OnGameUpdated();
        // Remembering the version makes the next start with the same build skip the report. The
        // save that init does later covers this write.
        Settings::setString(versionKey, Glb::clientVersion());
    }
}

} // namespace casino

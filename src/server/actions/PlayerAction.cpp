/*
 * Builds the requests that read or change the player's record, from friend lists and message marks
 * to charms, unlocks and developer resets. Each static method creates an action through queue(),
 * fills in only the fields that its type uses, and in most cases calls sendNow().
 * appendSpecificJSON offers the values of all fields, and its table ties each action type to the
 * property names it sends. Methods that expect a particular event register a delegate before
 * queuing. The order is therefore delegate, action, fields, then processing.
 */
#include "server/actions/PlayerAction.h"

#include "core/data/RefreshableData.h"
#include "platform/base/Strings.h"
#include "server/Server.h"

namespace casino {

namespace {

constexpr const char* GET_FRIEND_LIST = "get_friend_list";
constexpr const char* TUTORIAL_SEEN = "tutorial_seen";
constexpr const char* XP_MULTIPLIER_SEEN = "timed_xp_multiplier_motd_seen";
constexpr const char* RESET_PLAYER = "reset_player";
constexpr const char* RESET_VIP = "reset_player_vip";
constexpr const char* GET_RAINY_DAY_DATA = "get_rainy_day_data";
constexpr const char* COLLECT_SWEEPSTAKES = "coin_sweepstakes_collect";
constexpr const char* RESET_REQUESTS = "reset_player_requests";
constexpr const char* ADD_CREDITS = "add_credits";
constexpr const char* ADD_XP = "add_experience";
constexpr const char* ADD_LEVELS = "add_levels";
constexpr const char* ADD_STAR_XP = "add_slots_game_experience";
constexpr const char* ADD_UNLOCK_POINTS = "add_keys";
constexpr const char* ADD_VIP_POINTS = "add_vip_points";
constexpr const char* UNLOCK_SLOTS_GAME = "unlock_slots_game";
constexpr const char* DISCLAIMER_READ = "disclaimer_read";
constexpr const char* RESET_MIGRATION_STATUS = "reset_migration_status";
constexpr const char* CHANGE_TIMESTAMP = "change_timestamp";
constexpr const char* TOS_ACCEPTED = "tos_accepted";
constexpr const char* SAVE_CUSTOM_TIMESTAMP = "save_mytimestamp";
constexpr const char* REFRESH_DATA = "refresh_data";
constexpr const char* GET_NEW_MOTD_LIST = "motd_get_new_list";
constexpr const char* MARK_MOTD_SEEN = "motd_seen";
constexpr const char* CLEAR_MOTD_SEEN = "motd_clear";
constexpr const char* SELECT_GAME_UNLOCK = "select_game_unlock";
constexpr const char* DEV_UNLOCK_SLOTS_GAME = "add_game_key";
constexpr const char* ACTIVATE_CHARM = "charm_activate";
constexpr const char* SELECT_CHARMS = "select_charms";
constexpr const char* CHARM_GRANT_ACCEPT = "one_time_charm_grant_accept";
constexpr const char* PLAY_VIP_FREE_SPINS = "play_vip_gifted_freespin_game";

constexpr const char* AMOUNT = "amount";
constexpr const char* GAME_ID = "slots_game";
constexpr const char* REFRESH_FIELDS = "fields";
constexpr const char* EVENT_ID = "event";
constexpr const char* CHARM_KEYS = "charm_keys";

// Priority defaults to HIGH; callers pass another one for background work or for requests that
// should go first. The returned pointer lets the caller fill in fields before processing starts.
Shared<PlayerAction> queue(const char* type, ActionPriority priority = ActionPriority::HIGH)
{
    return makeShared<PlayerAction>(priority, type);
}

// Call this last, once the fields are set. It asks for pending actions in general, so actions
// queued earlier without their own call may go out with this one.
void sendNow()
{
    ServerAction::processPendingActions(true);
}

} // namespace

void PlayerAction::getFriendsList(EventDelegate callback)
{
    // The delegate is registered first, under the event name "friend_list" rather than the
    // action's type. The action then stays pending at LOW priority, as no processing is requested
    // here.
    Server::registerEventDelegate("friend_list", callback);
    queue(GET_FRIEND_LIST, ActionPriority::LOW);
}

void PlayerAction::seeTutorial(const std::string& tutorial)
{
    queue(TUTORIAL_SEEN)->tutorial = tutorial;
    sendNow();
}

void PlayerAction::seeXPMultiplierDialog()
{
    queue(XP_MULTIPLIER_SEEN);
    sendNow();
}

void PlayerAction::disclaimerRead()
{
    queue(DISCLAIMER_READ);
    sendNow();
}

void PlayerAction::acceptTermsOfService()
{
    queue(TOS_ACCEPTED);
    sendNow();
}

void PlayerAction::getRainyDayData()
{
    // Left pending, without a call to sendNow().
    queue(GET_RAINY_DAY_DATA);
}

void PlayerAction::collectCreditSweepstakes(int version)
{
    queue(COLLECT_SWEEPSTAKES)->creditSweepstakesWinVersion = version;
    sendNow();
}

// Uses the custom timestamp fields, which are separate from the pair that changeTimeStamp fills,
// because the two types send different property names. The action is left pending.
void PlayerAction::saveCustomTimestamp(const std::string& name, const std::string& timestamp)
{
    const auto action = queue(SAVE_CUSTOM_TIMESTAMP);
    action->customTimeStampKey = name;
    action->customTimeStampValue = timestamp;
}

void PlayerAction::refreshData(const List<std::string>& fields)
{
    // The same string names both the event and the action. The handler is fixed, so callers supply
    // only the field names, and the refreshed data goes to RefreshableData instead of back to
    // them.
    Server::registerEventDelegate(REFRESH_DATA, &RefreshableData::onRefreshData);
    queue(REFRESH_DATA)->refreshFields = fields;
}

void PlayerAction::getNewMotdList()
{
    queue(GET_NEW_MOTD_LIST);
    sendNow();
}

void PlayerAction::markMotdSeen(const std::string& keyName, bool isSeen)
{
    // The flag selects the action type, not a property: true sends "motd_seen" and false sends
    // "motd_clear", both with the same key. Marks are LOW priority and wait for a later round of
    // processing.
    queue(isSeen ? MARK_MOTD_SEEN : CLEAR_MOTD_SEEN, ActionPriority::LOW)->motdKey = keyName;
}

// Sends the id as "slots_game", whereas selectGameUnlock and devGameUnlock send a key as
// "game_key"; the two are held in separate fields.
void PlayerAction::unlockGame(const std::string& gameID)
{
    queue(UNLOCK_SLOTS_GAME)->gameID = gameID;
    sendNow();
}

void PlayerAction::selectGameUnlock(const std::string& gameKey, const std::string& eventID)
{
    const auto action = queue(SELECT_GAME_UNLOCK);
    action->gameKey = gameKey;
    action->eventID = eventID;
    sendNow();
}

void PlayerAction::selectGameUnlock(const List<std::string>& gameKeys, const std::string& eventID)
{
    // Several keys travel as one comma-separated string in a single action: "a" and "b" become
    // "a,b". A key that itself contains a comma could not be told apart from two keys.
    selectGameUnlock(join(gameKeys, ","), eventID);
}

void PlayerAction::activateCharm(const std::string& charmType)
{
    queue(ACTIVATE_CHARM)->charmType = charmType;
    sendNow();
}

void PlayerAction::selectCharms(const std::string& eventID, const std::string& charmType)
{
    const auto action = queue(SELECT_CHARMS);
    // The selection is kept in charmType, the field activateCharm also uses, but this type sends
    // it as "charm_keys" instead of "charm_key".
    action->charmType = charmType;
    action->eventID = eventID;
    sendNow();
}

void PlayerAction::acceptCharmGrant(const std::string& eventID)
{
    queue(CHARM_GRANT_ACCEPT)->eventID = eventID;
    sendNow();
}

void PlayerAction::playGiftedVipFreeSpins()
{
    // Goes out at IMMEDIATE priority, unlike the other requests here, which use HIGH or LOW.
    queue(PLAY_VIP_FREE_SPINS, ActionPriority::IMMEDIATE);
    sendNow();
}

void PlayerAction::resetPlayer()
{
    logInfo("Resetting Player");
    queue(RESET_PLAYER);
    sendNow();
}

void PlayerAction::resetVIPStatus()
{
    logInfo("Resetting vip status");
    queue(RESET_VIP);
    sendNow();
}

void PlayerAction::resetRequests()
{
    logInfo("Resetting Player requests");
    // Queues one action per request type, seven in all, since an action holds a single
    // requestType. Processing is requested once after the loop, so that all seven are already
    // pending by then.
    for (const char* requestType : {"beta_invite", "challenge_result", "invite", "send_challenge_bonus", "send_credits",
             "send_credits_sends", "send_gift_bonus"})
        queue(RESET_REQUESTS)->requestType = requestType;
    sendNow();
}

void PlayerAction::resetMigrationStatus()
{
    queue(RESET_MIGRATION_STATUS);
    sendNow();
}

void PlayerAction::addCredits(int64_t amt)
{
    queue(ADD_CREDITS)->amount = amt;
    sendNow();
}

void PlayerAction::addXP(int64_t amt)
{
    queue(ADD_XP)->amount = amt;
    sendNow();
}

void PlayerAction::addLevels(int levels)
{
    // The count goes into levels, not amount, because this type sends its own "levels" property.
    queue(ADD_LEVELS)->levels = levels;
    sendNow();
}

void PlayerAction::addStarXP(int64_t amt, const std::string& gameID)
{
    const auto action = queue(ADD_STAR_XP);
    action->amount = amt;
    action->gameID = gameID;
    sendNow();
}

void PlayerAction::addUnlockPoints(int64_t amt)
{
    // Points are sent under the action type "add_keys", with the number as "amount".
    queue(ADD_UNLOCK_POINTS)->amount = amt;
    sendNow();
}

void PlayerAction::addVIPPoints(int64_t amt)
{
    queue(ADD_VIP_POINTS)->amount = amt;
    sendNow();
}

void PlayerAction::devGameUnlock(const std::string& gameKey)
{
    queue(DEV_UNLOCK_SLOTS_GAME)->gameKey = gameKey;
    sendNow();
}

void PlayerAction::changeTimeStamp()
{
    const auto action = queue(CHANGE_TIMESTAMP);
    // Key and value are both fixed, so each call asks for the same change.
    action->timeStampKey = "started_playing_at";
    action->timeStampValue = "2013-10-01 16:00:00";
    sendNow();
}

void PlayerAction::appendSpecificJSON(std::string& builder) const
{
    // Built once, on the first call, and shared by all later ones. A new action type needs a row
    // here, and each name in a row needs a matching value in the list below.
    static const PropertyTable propertiesLookup = {
        {GET_FRIEND_LIST, {}},
        {TUTORIAL_SEEN, {"tutorial"}},
        {XP_MULTIPLIER_SEEN, {}},
        {RESET_PLAYER, {}},
        {RESET_VIP, {}},
        {GET_RAINY_DAY_DATA, {}},
        {COLLECT_SWEEPSTAKES, {"coin_sweepstakes_win_version"}},
        {RESET_REQUESTS, {"request_type"}},
        {ADD_CREDITS, {AMOUNT}},
        {ADD_XP, {AMOUNT}},
        {ADD_LEVELS, {"levels"}},
        {ADD_STAR_XP, {AMOUNT, GAME_ID}},
        {ADD_UNLOCK_POINTS, {AMOUNT}},
        {ADD_VIP_POINTS, {AMOUNT}},
        {UNLOCK_SLOTS_GAME, {GAME_ID}},
        {DISCLAIMER_READ, {}},
        {RESET_MIGRATION_STATUS, {}},
        {CHANGE_TIMESTAMP, {"timestamp_key", "timestamp_value"}},
        {TOS_ACCEPTED, {}},
        {SAVE_CUSTOM_TIMESTAMP, {"mytimestamp_key", "mytimestamp_value"}},
        {REFRESH_DATA, {REFRESH_FIELDS}},
        {GET_NEW_MOTD_LIST, {}},
        {MARK_MOTD_SEEN, {"motd_key"}},
        {CLEAR_MOTD_SEEN, {"motd_key"}},
        {SELECT_GAME_UNLOCK, {"game_key", EVENT_ID}},
        {DEV_UNLOCK_SLOTS_GAME, {"game_key"}},
        {ACTIVATE_CHARM, {"charm_key"}},
        {SELECT_CHARMS, {CHARM_KEYS, EVENT_ID}},
        {CHARM_GRANT_ACCEPT, {EVENT_ID}},
        {PLAY_VIP_FREE_SPINS, {}},
    };
    // Fields that a type does not use still hold their defaults, such as 0 for amount; the table
    // keeps them apart from the values that were really set. charmType appears under two names,
    // one for each charm request.
    appendListedProperties(builder, propertiesLookup,
        {
            {AMOUNT, amount},
            {GAME_ID, gameID},
            {"tutorial", tutorial},
            {"request_type", requestType},
            {"timestamp_key", timeStampKey},
            {"timestamp_value", timeStampValue},
            {"mytimestamp_key", customTimeStampKey},
            {"mytimestamp_value", customTimeStampValue},
            {REFRESH_FIELDS, refreshFields},
            {"motd_key", motdKey},
            {EVENT_ID, eventID},
            {"game_key", gameKey},
            {"charm_key", charmType},
            {CHARM_KEYS, charmType},
            {"levels", levels},
            {"coin_sweepstakes_win_version", creditSweepstakesWinVersion},
        });
}

} // namespace casino

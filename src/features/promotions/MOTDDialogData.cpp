/*
 * Builds the registry of messages from server records and decides whether a message may show.
 * populateAll starts a fresh registry, adds the fixed kinds, reads each suitable record into an
 * existing or new entry, and drops an entry whose argument tokens fail. The message for a new game
 * is made by setNewGameMOTD instead, with its texts derived from the game's key. That call needs
 * the registry to exist already, and resetStaticClassData takes it away again.
 */
#include "features/promotions/MOTDDialogData.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/Data.h"
#include "core/data/GlobalDataReaders.h"
#include "core/data/SkuId.h"
#include "core/json/JSON.h"
#include "dialogs/prompts/IntroDialog.h"
#include "features/promotions/MOTDFramework.h"
#include "features/promotions/motd/MOTDDialog.h"
#include "features/promotions/motd/MOTDDialogDataDynamic.h"
#include "features/promotions/motd/MOTDTokens.h"
#include "lobby/data/LobbyGame.h"
#include "media/edition/SkuResources.h"
#include "platform/base/Format.h"
#include "platform/base/Regex.h"
#include "platform/base/Strings.h"
#include "server/actions/PlayerAction.h"
#include "services/AppsManager.h"
#include "services/experiments/ExperimentWrapper.h"

#include <limits>

namespace casino {

REGISTER_RESET(MOTDDialogData);

namespace {

bool isForThisBuild(const JSON& item)
{
    return item.getBool("show_device_android")
        && SkuResources::isCorrectSku(static_cast<SkuId>(item.getInt("sku_id", -1)));
}

} // namespace

void MOTDDialogData::populateAll(const List<Shared<JSON>>& items)
{
    all.emplace();
    // The fixed kinds go in before the records are read, so that a record with the same key fills
    // the existing object and keeps the behaviour of its derived class.
    addFixedKinds();
    for (const Shared<JSON>& item : items) {
        if (!item || !isForThisBuild(*item) || isNewGame(*item))
            continue;
        Shared<MOTDDialogData> message = find(item->getString("key_name"));
        const bool isNew = !message;
        if (isNew)
            message = makeShared<MOTDDialogData>();
        message->setData(*item);
        // A new message can be added only after setData, which gives it the key it is stored
        // under.
        if (isNew)
            addMotdData(message->keyName, message);
        // This also removes a fixed kind whose record carries a failing token.
        if (!message->isValidTokens)
            all->remove(message->keyName);
    }
}

void MOTDDialogData::addMotdData(const std::string& keyName, const Shared<MOTDDialogData>& data)
{
    if (!all)
        all.emplace();
    if (all->contains(keyName))
        logWarning("Duplicate MOTDDialogData key: " + keyName);
    else
        all->add(keyName, data);
}

Shared<MOTDDialogData> MOTDDialogData::find(const std::string& key)
{
    return all ? all->valueOr(trim(key)) : nullptr;
}

List<std::string> MOTDDialogData::motdKeys()
{
    return all ? all->keys() : List<std::string>{};
}

bool MOTDDialogData::isNewGame(const JSON& item)
{
    return item.getString("key_name").starts_with(NEW_GAME_PREFIX);
}

void MOTDDialogData::checkForDynamicMotd()
{
    using Experiment = ExperimentWrapper::SegmentedDynamicMOTD;
    if (!Experiment::isInExperiment())
        return;
    // A different experiment id means different content, so the last show time and the view count
    // start again from zero. While the id stays the same, both are kept across calls.
    if (CustomPlayerData::getInt(CustomPlayerData::DYNAMIC_MOTD_LAST_DATA) != Experiment::uniqueId()) {
        CustomPlayerData::setValue(CustomPlayerData::DYNAMIC_MOTD_LAST_DATA, Experiment::uniqueId());
        CustomPlayerData::setValue(CustomPlayerData::DYNAMIC_MOTD_LAST_SHOW_TIME, 0);
        CustomPlayerData::setValue(CustomPlayerData::DYNAMIC_MOTD_VIEW_COUNT, 0);
    }
    if (const auto message = MOTDDialogDataDynamic::instance())
        Experiment::setDialogData(*message);
    else
        logInfo("MOTDialogData -- populateAll -- no dynamic_motd found");
}

void MOTDDialogData::setNewGameMOTD(const std::string& gameKey)
{
    if (!all) {
        logWarning("MOTDDialogData.setNewGameMOTD: The all dictionary is null.");
        if (!SlotsPlayer::isLoggedIn)
            logWarning("MOTDDialogData.setNewGameMOTD: Player is not logged in.");
        if (!Data::isBasicDataSet)
            logWarning("MOTDDialogData.setNewGameMOTD: Basic data is not set.");
        return;
    }
    const std::string key = std::string(NEW_GAME_PREFIX) + gameKey;
    // The record holds only what differs from the defaults, and readTexts works out the rest. For
    // the game "foo" the key is "new_game_foo", the background "motd/MOTD_foo.jpg" and the first
    // button's command "game:foo".
    const JsonFields record{{"key_name", key}, {"argument", "-newgame"}, {"show_location_entry", 1}};
    newGameMotdData = makeShared<MOTDDialogData>();
    newGameMotdData->setData(*JSON::parse(JSON::createJsonString("", record)));
    // addMotdData keeps the first message of a key, so an older one must go first. Otherwise the
    // registry would hold the old object while newGameMotdData points to the new one.
    all->remove(key);
    addMotdData(key, newGameMotdData);
}

void MOTDDialogData::resetStaticClassData()
{
    all.reset();
    newGameMotdData.reset();
    recentlySeenNewGames.clear();
}

// keyName has to be set first, because readTexts cuts the game's key out of it and the close
// button's rule compares it.
void MOTDDialogData::setData(const JSON& item)
{
    keyName = item.getString("key_name");
    // A message without an index gets the largest int, which puts it at the end of the ascending
    // order that MOTDFramework sorts by.
    sortIndex = item.getInt("sort_index", std::numeric_limits<int>::max());
    argument = item.getString("argument");
    readTexts(item);
    maxViews = item.getInt("max_views", 1);
    statName = item.getString("stat_name");
    isCloseHidden = argument.find("-noclose") != std::string::npos || keyName == "tos_update";
    isValidTokens = checkForValidTokens(split(argument, ','));
    shouldShowAppEntry = item.getBool("show_location_entry");
    shouldShowRTL = item.getBool("show_location_rtl");
    shouldShowVip = item.getBool("show_location_vip");
    shouldShowPreLobby = item.getBool("show_location_prelobby");
}

std::string MOTDDialogData::noShowReason() const
{
    return IntroDialog::noShowStartupDialogsReason() + otherNoShowReasons + MOTDFramework::findNoShowReason(keyName);
}

// The base class lets through only new-game messages and, while a game unlock is on offer, the
// unlock message. Any other kind needs its own override to show at all.
bool MOTDDialogData::shouldShow() const
{
    if (const Shared<LobbyGame> offered = LobbyGame::skuGameUnlock) {
        if (keyName == MOTDDialog::getSkuGameUnlockName())
            return !AppsManager::isBundleIdInstalled("com.qorvex.pequora");
        // The unlock message already covers this game, so its new-game message is held back.
        if (keyName == std::string(NEW_GAME_PREFIX) + offered->keyName)
            return false;
    }
    // Only the message that setNewGameMOTD made last is checked against the recently seen games,
    // as the pointer comparison shows.
    if (const Shared<LobbyGame> game = action1Game();
        game && newGameMotdData.get() == this && recentlySeenNewGames.contains(game->keyName))
        return false;
    return keyName.starts_with(NEW_GAME_PREFIX);
}

void MOTDDialogData::show()
{
    MOTDDialog::showDialog(this);
}

void MOTDDialogData::markSeen()
{
    PlayerAction::markMotdSeen(keyName);
}

// Gives null when the first button does something other than launch a game. For "game:foo" the
// lookup uses "foo", and a game once found is kept for later calls.
Shared<LobbyGame> MOTDDialogData::action1Game() const
{
    constexpr std::string_view prefix = "game:";
    // An unknown key is not remembered, so that a game that comes later is still found.
    if (!_action1Game && commandAction1.starts_with(prefix))
        _action1Game = LobbyGame::find(commandAction1.substr(prefix.size()));
    return _action1Game;
}

// A default stands in only for a new-game message, and only where the record lacks the key; a key
// that is present wins. With "new_game_foo" and no "loc_key_body_text", the body becomes
// "motd_foo_body_text".
void MOTDDialogData::readTexts(const JSON& item)
{
    const bool hasDefaults = isNewGame(item);
    const auto read = [&](const char* key, const char* newGameFormat) {
        const bool usesDefault = hasDefaults && !item.hasKey(key);
        return usesDefault ? formatText(newGameFormat, keyName.substr(NEW_GAME_PREFIX.size())) : item.getString(key);
    };
    appearance = item.getString("loc_key_appearance");
    imageBackground = read("loc_key_background_img", DEFAULT_NEW_GAME_IMAGE_BACKGROUND_FORMAT);
    locTitle = read("loc_key_title", DEFAULT_NEW_GAME_LOC_TITLE_STRING);
    locSubheading = read("loc_key_subheading", DEFAULT_NEW_GAME_LOC_SUBHEADING_FORMAT);
    locBodyTitle = item.getString("loc_key_body_title");
    locBodyText = read("loc_key_body_text", DEFAULT_NEW_GAME_LOC_BODY_TEXT_FORMAT);
    locAction1 = read("loc_key_action_1_text", DEFAULT_NEW_GAME_LOC_ACTION_1_STRING);
    locAction2 = item.getString("loc_key_action_2_text");
    commandAction1 = read("loc_key_action_1_string", DEFAULT_NEW_GAME_COMMAND_ACTION_1_FORMAT);
    commandAction2 = item.getString("loc_key_action_2_string");
}

// Stops at the first token that fails and records it in lower case, so that noShowReason can name
// it.
bool MOTDDialogData::checkForValidTokens(const List<std::string>& tokens)
{
    for (const std::string& written : tokens) {
        if (const std::string token = toLower(written); !MOTDTokens::passes(token)) {
            otherNoShowReasons += "invalid token: " + token + "\n";
            return false;
        }
    }
    return true;
}

namespace {

void readNewGameDialogues(const Shared<JSON>& data)
{
    MOTDDialogData::populateAll(data->getJsonArray("new_game_dialogues"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("MOTDDialogData", readNewGameDialogues, "InviteRewards");

} // namespace casino

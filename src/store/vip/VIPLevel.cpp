/*
 * Builds the VIP ladder from the server's rows and answers questions about it from static state.
 * populateAll has to come first, since setMaxLevel and defineAvailableGames both read the ladder
 * it fills. Levels and games are tied in both directions: a row collects its games while it is
 * constructed, and populateAll then hands the finished level back to them. resetStaticClassData
 * empties the shared state before a new load.
 */
#include "store/vip/VIPLevel.h"

#include "core/data/Data.h"
#include "core/data/GlobalDataReaders.h"
#include "core/data/LiveData.h"
#include "core/json/JSON.h"
#include "lobby/data/LoLa.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "slots/display/ProgressiveJackpot.h"

#include <algorithm>

namespace casino {

REGISTER_RESET(VIPLevel);

VIPLevel::VIPLevel(const Shared<JSON>& data)
{
    keyName = data->getString("key_name");
    levelNumber = data->getInt("level_number");
    name = data->getString("name");
    // Strips the numbered prefix, so a key_name of "vip_new_3_gold" at level 3 leaves "gold". This
    // relies on levelNumber having been read above.
    trackingName = replaceAll(keyName, formatText("vip_new_{0}_", levelNumber), "");
    vipPointsRequired = data->getInt("vip_points_required");
    purchaseBonusPct = data->getInt("purchase_bonus_pct");
    dailyBonusPct = data->getInt("daily_bonus_pct");
    receiveGiftBonusPct = data->getInt("receive_gift_bonus_pct");
    sendGiftBonusPct = data->getInt("send_gift_bonus_pct");
    freeSpinLimit = data->getInt("free_spin_bonus_limit");
    creditsGiftLimit = data->getInt("credit_gift_bonus_limit");
    rareCharmPct = data->getInt("rare_charm_percent");
    unlockGames(data->getString("unlock_game_keys"));

    const bool personalService =
        levelNumber >= FIRST_PERSONAL_SERVICE_LEVEL && levelNumber <= LAST_PERSONAL_SERVICE_LEVEL;
    dedicatedAccountManager = personalService;
    invitationToSpecialEvents = personalService;
}

void VIPLevel::unlockGames(const std::string& keys)
{
    if (keys.empty())
        return;
    // Spaces around the commas are allowed. A key that LobbyGame does not know at this moment is
    // dropped and not tried again, so the games must be loaded before the levels.
    for (const std::string& piece : split(keys, ',')) {
        // The row is not registered yet, so the games learn their level from populateAll.
        if (const Shared<LobbyGame> game = LobbyGame::find(trim(piece)))
            games.push_back(game);
    }
}

void VIPLevel::populateAll(const List<Shared<JSON>>& data)
{
    for (const Shared<JSON>& row : data) {
        const auto level = makeShared<VIPLevel>(row);
        for (const Ref<LobbyGame>& game : level->games)
            game->vipLevel = level;
        // Compared only while the rows are read, so LoLa's number must be set before this runs.
        // With no matching row earlyAccessMinLevel stays as it was, null after a reset.
        if (level->levelNumber == LoLa::earlyAccessMinLevel)
            earlyAccessMinLevel = level;
        all.set(level->levelNumber, level);
    }
}

Shared<VIPLevel> VIPLevel::find(int level)
{
    return all.valueOr(level);
}

void VIPLevel::setMaxLevel()
{
    const int wanted = Data::liveData && Data::liveData->hasKey("VIP_MAX_DISPLAYED_LEVEL")
        ? Data::liveData->getInt("VIP_MAX_DISPLAYED_LEVEL")
        : 0;
    maxLevel = find(wanted);
    if (maxLevel)
        return;
    logError(formatText("VIPLevel -- setMaxLevel -- the live data key for max vip level is {0}, but that doesn't exist "
                        "on the client, finding fallback value from existing data.",
        wanted));
    // The map keeps the order of the server's rows, which need not be ascending, so every level is
    // compared. An empty ladder leaves maxLevel null.
    for (const Shared<VIPLevel>& level : all.values()) {
        if (!maxLevel || level->levelNumber > maxLevel->levelNumber)
            maxLevel = level;
    }
}

// Appends to allGames without clearing it, so a second run needs a reset in between or the list
// would hold each entry twice.
void VIPLevel::defineAvailableGames()
{
    if (!LoLa::earlyAccessGameKey.empty())
        LobbyGame::vipEarlyAccessGame = LobbyGame::find(LoLa::earlyAccessGameKey);

    if (const Shared<LobbyGame> early = LobbyGame::vipEarlyAccessGame) {
        early->vipLevel = earlyAccessMinLevel;
        allGames.push_back(early);
    } else {
        // The empty entry keeps index 0 reserved for early access, so the levels' own games start
        // at index 1 either way. Code that walks the list must expect null.
        allGames.push_back(nullptr);
    }
    for (const Shared<VIPLevel>& level : all.values()) {
        for (const Ref<LobbyGame>& game : level->games)
            allGames.push_back(game);
    }

    if (const Shared<ProgressiveJackpot> jackpot = ProgressiveJackpot::vipJackpot) {
        for (const Shared<LobbyGame>& game : allGames) {
            if (game)
                jackpot->setGame(game, true);
        }
    }
}

void VIPLevel::resetStaticClassData()
{
    all = {};
    allGames = {};
    maxLevel = nullptr;
    earlyAccessMinLevel = nullptr;
}

double VIPLevel::progressFraction(const VIPLevel& from, const VIPLevel& to, int64_t points)
{
    // Widened before subtracting, so that two int requirements cannot overflow. Going from 100 to
    // 300 with 150 points gives 50 / 200, or 0.25.
    const int64_t span = static_cast<int64_t>(to.vipPointsRequired) - from.vipPointsRequired;
    if (span <= 0)
        return 1;
    const int64_t gained = points - from.vipPointsRequired;
    return std::clamp(static_cast<double>(gained) / static_cast<double>(span), 0.0, 1.0);
}

int VIPLevel::progressPercent(const VIPLevel& from, const VIPLevel& to, int64_t points)
{
    // In whole numbers, so that 29 of 100 points is 29 percent and not a hair under.
    const int64_t span = static_cast<int64_t>(to.vipPointsRequired) - from.vipPointsRequired;
    if (span <= 0)
        return 100;
    // Held to the span before multiplying, which keeps the product small and the result within 0
    // to 100. From 1000 to 4000, 2999 points give 199900 / 3000, which is 66.
    const int64_t gained = std::clamp<int64_t>(points - from.vipPointsRequired, 0, span);
    return static_cast<int>(gained * 100 / span);
}

namespace {

void readVipLevels(const Shared<JSON>& data)
{
    VIPLevel::populateAll(data->getJsonArray("vip_new_levels"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("VIPLevel", readVipLevels, "GameUnlockData");

} // namespace casino

#include "standin/features/MachineAccess.h"

#include "standin/core/World.h"
#include "standin/features/Campaigns.h"
#include "standin/features/Charms.h"
#include "standin/features/Jackpots.h"
#include "standin/features/Levels.h"
#include "standin/features/LikelyToLapse.h"
#include "standin/features/Vip.h"
#include "standin/slots/MachineRecord.h"

#include <algorithm>

namespace standin {

namespace {

/// The campaign whose missions open the themed lobby's machines one after another.
constexpr const char* THEMED_CAMPAIGN = "challenge_voz";
constexpr const char* THEMED_ROOM = "mobile_voz";
/// The VIP level that opens the VIP room's early-access machine, when the VIP levels have one of that number.
constexpr int EARLY_ACCESS_VIP_LEVEL = 4;

int ladderLevelOf(const Content& content, int64_t wager)
{
    for (const DataNode& offer : content.table("global")["global_wagers"].items()) {
        if (offer["wager"].asLong() == wager)
            return offer["required_level"].asInt();
    }
    return 0;
}

bool isUnlockAllOn(const Player& player)
{
    const World& world = player.world;
    const DataNode& live = world.content.table("live_data");
    const bool isOn = live["UNLOCK_ALL_GAMES"].asBool() || world.content.isInExperiment("unlock_all_games");
    const int64_t now = world.now();
    const bool isDuring =
        live["UNLOCK_ALL_GAMES_START_TS"].asLong() <= now && now < live["UNLOCK_ALL_GAMES_END_TS"].asLong();
    return (isOn && isDuring) || Charms::isActive(player, "unlock_all_games");
}

/// The VIP level that the machine asks for: the VIP room's own machines name theirs, and the early-access one takes
/// the level kept for it.
std::optional<int> vipLevelOf(const World& world, const MachineRecord& record)
{
    if (record.vipLevel())
        return record.vipLevel();
    if (record.key() != world.content.table("lobby")["early_access"].asString())
        return std::nullopt;
    for (const DataNode& level : world.content.table("global")["vip_new_levels"].items()) {
        if (level["level_number"].asInt() == EARLY_ACCESS_VIP_LEVEL)
            return EARLY_ACCESS_VIP_LEVEL;
    }
    return std::nullopt;
}

/// The themed lobby opens its first machine at once and each next one with the mission before it, while its
/// campaign is there; without the campaign its machines unlock by level as any other does.
std::optional<bool> isThemedMachineOpen(const Player& player, const MachineRecord& record)
{
    if (record["lobby"]["room"].asString() != THEMED_ROOM)
        return std::nullopt;
    for (const DataNode& campaign : player.world.content.table("login")["challenges"].items()) {
        if (campaign["experiment"].asString() != THEMED_CAMPAIGN)
            continue;
        const int mission = Campaigns::missionOf(player, THEMED_CAMPAIGN);
        const int place = record["lobby"]["sort_order"].asInt();
        return place < 2 || place <= mission + 1;
    }
    return std::nullopt;
}

bool isPermanentlyOpen(const Player& player, const std::string& key)
{
    return player.record.get("features").get("slots").get(key).get("is_permanent_unlock").asBool();
}

/// What keeps the machine locked in the lobby, if anything.
std::optional<std::string> whyLocked(const Player& player, const MachineRecord& record)
{
    const std::string& key = record.key();
    if (const std::optional<bool> isOpen = isThemedMachineOpen(player, record))
        return *isOpen ? std::nullopt : std::optional("The themed lobby has not opened " + key + " yet.");
    if (const std::optional<int> vipLevel = vipLevelOf(player.world, record)) {
        if (Vip::levelOf(player) >= *vipLevel)
            return std::nullopt;
        return "The machine " + key + " asks for VIP level " + std::to_string(*vipLevel) + ".";
    }
    if (isUnlockAllOn(player) || Campaigns::opensMachine(player, key))
        return std::nullopt;
    const std::string mode = record["lobby"]["unlock_mode"].asString("unlock_by_level");
    if (mode == "coming_soon")
        return "The machine " + key + " is coming soon.";
    if (mode == "unlock_by_level" && Levels::levelOf(player) < record.unlockLevel())
        return "The machine " + key + " opens at level " + std::to_string(record.unlockLevel()) + ".";
    return std::nullopt;
}

} // namespace

std::optional<std::string> MachineAccess::whyClosed(const Player& player, const MachineRecord& record)
{
    const std::string& key = record.key();
    // What the server itself has opened for good (a choice of unlocks, our other app, a tester's key) stays open.
    // The likely-to-lapse event's lobby offers every machine of the main lobby, so its pick opens any of them.
    if (isPermanentlyOpen(player, key) || LikelyToLapse::hasPicked(player, key))
        return std::nullopt;
    // A machine that another of our apps promotes opens only with that app, whatever else holds.
    const DataNode& promoter = record["lobby"]["xpromo"]["app"];
    if (!promoter.isNull())
        return "The machine " + key + " opens with the app " + promoter.asString() + ".";
    return whyLocked(player, record);
}

int64_t MachineAccess::qualifyingBet(const World& world, const MachineRecord& record)
{
    const DataNode& set = world.content.globalItem("wager_sets", record.wagerSet());
    const bool isEarlyAccess = record.key() == world.content.table("lobby")["early_access"].asString()
        && world.content.table("live_data")["USE_VIP_EARLY_ACCESS_WAGER_SETS_VIP_MIN_WAGER"].asBool();
    if (const int64_t vipBet = set["vip_progressive_min_bet"].asLong();
        vipBet != 0 && (record.vipLevel() || isEarlyAccess))
        return vipBet;
    const int jackpots = Jackpots::carriedBy(world, record.key()).count();
    if (jackpots == 3)
        return set["multi_progressive_min_bet"].asLong();
    if (jackpots > 0)
        return set["progressive_jackpot_min_bet"].asLong();
    const std::string feature = record["lobby"]["feature"].asString();
    if (feature == "big_slice")
        return set["big_slice_min_bet"].asLong();
    if (feature == "mystery_gift")
        return set["mystery_gift_min_bet"].asLong();
    return 0;
}

List<int64_t> MachineAccess::allowedWagers(const Player& player, const MachineRecord& record)
{
    const Content& content = player.world.content;
    const int level = Levels::levelOf(player);
    List<int64_t> wagers;
    for (const DataNode& item : content.globalItem("wager_sets", record.wagerSet())["wagers"].items()) {
        const int64_t wager = item["wager"].asLong();
        if (item["required_level"].asInt(ladderLevelOf(content, wager)) <= level)
            wagers.push_back(wager);
    }
    std::ranges::sort(wagers);
    return wagers;
}

bool MachineAccess::isOfferedByMainLobby(const World& world, const std::string& key)
{
    const DataNode& lobby = world.content.machines().get(key).get("lobby");
    return !lobby.isNull() && lobby.get("vip_level").isNull() && lobby.get("room").isNull()
        && lobby.get("unlock_mode").asString() != "coming_soon"
        && world.content.table("lobby")["early_access"].asString() != key;
}

} // namespace standin

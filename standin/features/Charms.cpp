// Charms: the ones that the player holds, the one that runs, the meter that spins fill and the charm that a full
// meter wins, the charms chosen with a purchase or granted once, and those that friends send.

#include "standin/features/Charms.h"

#include "platform/base/DateTime.h"
#include "standin/backend/NetworkUsers.h"
#include "standin/core/Registry.h"
#include "standin/features/DailyBonus.h"
#include "standin/features/MysteryGifts.h"
#include "standin/features/SpinReport.h"
#include "standin/features/Vip.h"

#include <algorithm>
#include <sstream>

namespace standin::Charms {

namespace {

constexpr int64_t secondsPerDay = 86400;
constexpr double fullMeter = 100;
/// What a meter short of full by less than this counts as: a step of a fraction, such as 0.4, adds up to a hair under
/// the full hundred.
constexpr double meterSlack = 1e-6;
constexpr const char* meterPayTable = "charms_meter";
/// The rarity that marks a charm no longer offered anywhere.
constexpr int deprecatedRarity = -1;

const DataNode& settings(const Player& player)
{
    return player.world.content.setting("charms");
}

bool isEnabled(const Player& player)
{
    return settings(player)["enabled"].asBool();
}

/// In delayed redemption a won charm waits in the inbox's gift chest until it is revealed there.
bool isDelayed(const Player& player)
{
    return player.world.content.isInExperiment("delayed_charm_redemption");
}

const DataNode* definitionOf(const Player& player, const std::string& key)
{
    for (const DataNode& charm : player.world.content.table("global")["charms"].items()) {
        if (charm["key_name"].asString() == key)
            return &charm;
    }
    return nullptr;
}

/// The charms that a new player starts with, once.
DataNode& heldCharms(Player& player)
{
    DataNode& state = player.state("charms");
    if (!state.get("granted").asBool()) {
        state["granted"] = true;
        for (const auto& [key, count] : settings(player)["starting"].members())
            state["held"][key]["count"] = count.asInt();
    }
    return state["held"];
}

DataNode& delayedWins(Player& player)
{
    DataNode& delayed = player.state("charms")["delayed"];
    if (delayed.isNull())
        delayed = DataNode::array();
    return delayed;
}

/// The definition of the charm that runs now, or null.
const DataNode* activeDefinition(const Player& player)
{
    const int64_t now = player.world.now();
    for (const auto& [key, held] : player.record.get("features").get("charms").get("held").members()) {
        if (held.get("end_ts").asLong() > now)
            return definitionOf(player, key);
    }
    return nullptr;
}

std::string nextEventId(Player& player, const char* prefix)
{
    DataNode& last = player.state("charms")["last_event"];
    last = last.asLong() + 1;
    return prefix + last.toText();
}

std::string dateText(int64_t unixSeconds)
{
    return platform::DateTime::fromUnixSeconds(static_cast<double>(unixSeconds)).toString("yyyy-MM-ddTHH:mm:ss") + "Z";
}

void addToLogin(Player& player, DataNode& login)
{
    if (!isEnabled(player))
        return;
    DataNode charms = DataNode::object({{"charm_meter_percent", player.state("charms").get("meter").asDouble()}});
    for (const auto& [key, held] : heldCharms(player).members()) {
        const int64_t endsAt = held.get("end_ts").asLong();
        charms[key] = DataNode::object({
            {"count", held.get("count").asInt()},
            {"active", endsAt > player.world.now()},
            {"end_ts", dateText(endsAt)},
            {"renew_ts", held.get("renew_ts").asLong()},
        });
    }
    if (isDelayed(player))
        charms["delayed"] = delayedWins(player);
    login["charms"] = std::move(charms);
}

/// What the client's own checks forbid, so that a refused activation is never one that the client let through.
bool canStart(Player& player, const DataNode& definition, const DataNode& held)
{
    if (activeDefinition(player) || held.get("renew_ts").asLong() > player.world.now())
        return false;
    const std::string baseType = definition["base_type"].asString();
    const DataNode& xp = player.record.get("features").get("xp_multiplier");
    if (baseType == "modify_xp" && xp.get("ends_at").asLong() > player.world.now())
        return false;
    if (baseType == "modify_mystery_gift_chance" && MysteryGifts::isLiveChanceRaised(player.world))
        return false;
    return true;
}

/// Runs a charm that the player has paid for with one they held or were sent, and tells the client.
void start(Player& player, const std::string& key, const DataNode& definition)
{
    DataNode& held = heldCharms(player)[key];
    const int64_t now = player.world.now();
    held["end_ts"] = now + definition["parameters"]["duration"].asLong();
    held["renew_ts"] = now + settings(player)["renew_seconds"].asLong();
    if (definition["base_type"].asString() == "modify_claim_free_coins_timer")
        DailyBonus::shortenWait(player, definition["parameters"]["modify_by"].asLong(1) * 60);
    player.raise("charm_activated",
        DataNode::object({{"charm_data", DataNode::object({{"key", key}, {"renew_ts", held["renew_ts"]}})}}));
}

/// Spends a held charm of the key: a counted one first, else one that waits unrevealed in the gift chest.
bool spend(Player& player, const std::string& key)
{
    DataNode& held = heldCharms(player)[key];
    if (held.get("count").asInt() > 0) {
        held["count"] = held.get("count").asInt() - 1;
        return true;
    }
    List<DataNode>& delayed = delayedWins(player).items();
    const auto found =
        std::ranges::find_if(delayed, [&](const DataNode& win) { return win["charm_key"].asString() == key; });
    if (found == delayed.end())
        return false;
    delayed.erase(found);
    return true;
}

void activate(Player& player, const DataNode& action)
{
    const std::string key = action["charm_key"].asString();
    const DataNode* definition = definitionOf(player, key);
    // Only a charm of the server's may take a place among those held: the login lists every key there beside the
    // meter, which an unknown key such as "charm_meter_percent" would write over.
    if (!definition || !canStart(player, *definition, heldCharms(player)[key]) || !spend(player, key)) {
        player.raise("charm_activate_failed", DataNode::object({{"charm_key", key}}));
        return;
    }
    start(player, key, *definition);
}

/// A won charm is the player's at once: in the inbox's gift chest in delayed redemption, else counted as held.
void winCharm(Player& player)
{
    const List<DataNode>& wins = player.world.content.table("global")["charms_paytables"][meterPayTable]["pay_tables"]
                                     .items()
                                     .front()["rounds"]
                                     .items()
                                     .front()["wins"]
                                     .items();
    if (wins.empty())
        throw Fault("The charm meter's pay table has no wins.");
    const DataNode& win = player.world.dice.pick(wins);
    const std::string key = win["charm_key"].asString();
    DataNode event = DataNode::object({
        {"event", nextEventId(player, "charm_")},
        {"charm_key", key},
        {"round_1_stop_id", win["id"]},
        {"bonus_game_pay_table", meterPayTable},
    });
    if (isDelayed(player))
        delayedWins(player).push(event);
    else
        heldCharms(player)[key]["count"] = heldCharms(player)[key].get("count").asInt() + 1;
    player.raise("charm_outcome2", std::move(event));
}

/// Every paid spin fills the meter a step (a share of a hundred, which may be a fraction); a full one wins a charm and
/// starts again. The running charm of experience multiplies what the spin earns, as the client's multiplier does.
void afterSpin(Player& player, SpinReport& report)
{
    if (!isEnabled(player))
        return;
    report.experience *= activeModifyBy(player, "modify_xp", 1);

    DataNode& meter = player.state("charms")["meter"];
    double filled = meter.asDouble() + settings(player)["meter_step"].asDouble();
    if (filled >= fullMeter - meterSlack)
        filled = fullMeter;
    player.raise("charm_update", DataNode::object({{"charm_meter_percent", filled}}));
    if (filled < fullMeter) {
        meter = filled;
        return;
    }
    meter = 0;
    winCharm(player);
    player.raise("charm_update", DataNode::object({{"charm_meter_percent", 0}}));
}

/// The reveal in the gift chest makes a delayed win a held charm like any other.
void handleCharmOutcome(Player& player, const DataNode& action)
{
    List<DataNode>& delayed = delayedWins(player).items();
    const auto found = std::ranges::find_if(
        delayed, [&](const DataNode& win) { return win["event"].asString() == action["event"].asString(); });
    if (found == delayed.end())
        return;
    const std::string key = (*found)["charm_key"].asString();
    delayed.erase(found);
    heldCharms(player)[key]["count"] = heldCharms(player)[key].get("count").asInt() + 1;
}

List<std::string> keysOf(const DataNode& action)
{
    List<std::string> keys;
    std::stringstream list(action["charm_keys"].asString());
    for (std::string key; std::getline(list, key, ',');) {
        if (!key.empty())
            keys.push_back(key);
    }
    return keys;
}

/// A purchase in the free-charms window lets the player choose charms that can be had with a purchase.
void offerCharmsWithPurchase(Player& player, const DataNode&)
{
    if (!isEnabled(player) || !player.world.content.isInExperiment("charm_with_purchase"))
        return;
    const int64_t now = player.world.now();
    bool isWindowOpen = false;
    for (const auto& [group, deals] : player.world.content.table("login")["braq"].members()) {
        for (const auto& [type, deal] : deals.members()) {
            const DataNode& parameters = deal["parameters"];
            isWindowOpen = isWindowOpen
                || (parameters["charms_availability_start_date"].asLong() <= now
                    && now < parameters["charms_availability_end_date"].asLong());
        }
    }
    if (!isWindowOpen)
        return;
    const std::string event = nextEventId(player, "charms_with_purchase_");
    const int count = settings(player)["with_purchase"].asInt(1);
    player.state("charms")["purchase_offers"][event] = count;
    player.raise("select_charms_with_purchase", DataNode::object({{"event", event}, {"count", count}}));
}

/// What the choice after a purchase shows: a charm that a purchase may choose and that is not deprecated, and one of
/// the social network's only to a player on it.
bool isOfferedWithPurchase(Player& player, const DataNode& definition)
{
    return definition["selectable_with_purchase"].asBool(true) && definition["rarity"].asInt() != deprecatedRarity
        && (!definition["is_social"].asBool() || NetworkUsers::isOn(player, NetworkUsers::socialNetwork));
}

void selectCharms(Player& player, const DataNode& action)
{
    DataNode& offers = player.state("charms")["purchase_offers"];
    const std::string event = action["event"].asString();
    if (!offers.has(event))
        throw Refusal("No charms were offered as " + event + ".");
    const List<std::string> keys = keysOf(action);
    if (keys.count() != offers[event].asInt())
        throw Refusal("The offer was of " + offers[event].toText() + " charms.");
    for (int index = 0; index < keys.count(); ++index) {
        const std::string& key = keys[index];
        const DataNode* definition = definitionOf(player, key);
        if (!definition || !isOfferedWithPurchase(player, *definition))
            throw Refusal("The charm " + key + " cannot be chosen with a purchase.");
        // Each charm shows once among those to choose, and a choice of it cannot be made twice.
        if (std::find(keys.begin(), keys.begin() + index, key) != keys.begin() + index)
            throw Refusal("The charm " + key + " is chosen twice.");
    }
    for (const std::string& key : keys)
        heldCharms(player)[key]["count"] = heldCharms(player)[key].get("count").asInt() + 1;
    offers.remove(event);
}

/// The settings' one-time grant is offered at login until the player accepts it.
void offerGrant(Player& player, DataNode&)
{
    const DataNode& grant = settings(player)["one_time_grant"];
    if (!isEnabled(player) || grant.isNull() || player.state("charms").get("grant_accepted").asBool())
        return;
    player.raise("one_time_charm_grant",
        DataNode::object({{"event", "one_time_charm_grant"}, {"reason", "new_gift_charms"}, {"charms", grant}}));
}

void acceptGrant(Player& player, const DataNode& action)
{
    DataNode& state = player.state("charms");
    if (action["event"].asString() != "one_time_charm_grant" || state.get("grant_accepted").asBool()
        || settings(player)["one_time_grant"].isNull())
        throw Refusal("There is no such grant of charms.");
    state["grant_accepted"] = true;
    for (const DataNode& granted : settings(player)["one_time_grant"].items()) {
        DataNode& held = heldCharms(player)[granted["charm_key"].asString()];
        held["count"] = held.get("count").asInt() + granted["count"].asInt();
    }
}

DataNode& sentToday(Player& player)
{
    DataNode& sent = player.state("charms")["sent"];
    const int64_t today = player.world.now() / secondsPerDay;
    if (sent.get("day").asLong(-1) != today) {
        sent["day"] = today;
        sent["count"] = 0;
    }
    return sent["count"];
}

} // namespace

int activeModifyBy(const Player& player, std::string_view baseType, int otherwise)
{
    const DataNode* active = isEnabled(player) ? activeDefinition(player) : nullptr;
    if (!active || (*active)["base_type"].asString() != baseType)
        return otherwise;
    return (*active)["parameters"]["modify_by"].asInt(1);
}

bool isActive(const Player& player, std::string_view baseType)
{
    const DataNode* active = isEnabled(player) ? activeDefinition(player) : nullptr;
    return active && (*active)["base_type"].asString() == baseType;
}

int64_t extraAccepts(const Player& player, std::string_view kind)
{
    const int limitsBy = activeModifyBy(player, "modify_daily_gift_limits", 1);
    if (limitsBy > 1)
        return Vip::levelValue(player, Vip::levelOf(player),
                   kind == "send_credits" ? "credit_gift_bonus_limit" : "free_spin_bonus_limit")
            * (limitsBy - 1);
    return kind == "send_credits" ? activeModifyBy(player, "modify_daily_gift_additive", 0) : 0;
}

bool activateGift(Player& player, const DataNode& gift)
{
    const std::string key = gift["charm_type"].asString();
    const DataNode* definition = definitionOf(player, key);
    if (!definition || !canStart(player, *definition, heldCharms(player)[key])) {
        player.raise("charm_activate_failed", DataNode::object({{"charm_key", key}}));
        return false;
    }
    start(player, key, *definition);
    return true;
}

void keepGift(Player& player, const DataNode& gift)
{
    DataNode& held = heldCharms(player)[gift["charm_type"].asString()];
    held["count"] = held.get("count").asInt() + 1;
}

bool isCharm(const Player& player, const std::string& key)
{
    return definitionOf(player, key) != nullptr;
}

bool canSendCharm(const Player& player)
{
    const DataNode& sent = player.record.get("features").get("charms").get("sent");
    const int64_t today = player.world.now() / secondsPerDay;
    const int count = sent.get("day").asLong(-1) == today ? sent.get("count").asInt() : 0;
    return count < player.world.content.table("global")["constants"]["daily_charm_gifts_limit"].asInt();
}

bool countCharmSent(Player& player)
{
    if (!canSendCharm(player))
        return false;
    DataNode& count = sentToday(player);
    count = count.asInt() + 1;
    return true;
}

STANDIN_FEATURE(Charms)
{
    registry.loginData.push_back(addToLogin);
    registry.loginData.push_back(offerGrant);
    registry.afterSpin.push_back(afterSpin);
    registry.afterPurchaseAnnounced.push_back(offerCharmsWithPurchase);
    registry.action("charm_activate", activate);
    registry.action("handle_charm_outcome", handleCharmOutcome);
    registry.action("select_charms", selectCharms);
    registry.action("one_time_charm_grant_accept", acceptGrant);
}

} // namespace standin::Charms

// The likely-to-lapse event: the player picks any machine and spins it a number of times, perhaps against the clock;
// reaching the target brings a mystery gift, which pays once the player opens it. Off unless
// settings.likely_to_lapse.enabled; with `away_days` there, it is offered only to a player who comes back after that
// many days away, a new event for each such return, and the player is put in the client's experiment for it.

#include "standin/features/LikelyToLapse.h"

#include "standin/core/Calendar.h"
#include "standin/core/Registry.h"
#include "standin/features/MachineAccess.h"
#include "standin/features/MysteryGifts.h"
#include "standin/features/SpinReport.h"
#include "standin/slots/Machine.h"

namespace standin {

namespace {

constexpr const char* feature = "likely_to_lapse";

const DataNode& rulesOf(const World& world)
{
    return world.content.setting(feature);
}

bool isTargeted(const World& world)
{
    return !rulesOf(world)["away_days"].isNull();
}

/// A player who has come back after long enough away gets an event, until they have seen it end.
bool isEnabled(const Player& player)
{
    if (!rulesOf(player.world)["enabled"].asBool())
        return false;
    return !isTargeted(player.world) || player.record.get("features").get(feature).get("offered").asBool();
}

/// The player's event: the chosen machine (empty while choosing), spins counted, its end, and whether it is over.
DataNode& eventOf(Player& player)
{
    DataNode& state = player.state(feature);
    if (state.get("total_spins").isNull()) {
        state["total_spins"] = rulesOf(player.world)["total_spins"].asLong(10);
        state["spins_completed"] = 0;
        state["game_key"] = "";
        state["end"] = 0;
        state["over"] = false;
    }
    return state;
}

bool hasRunOut(const Player& player, const DataNode& event)
{
    const int64_t end = event.get("end").asLong();
    return end > 0 && player.world.now() >= end;
}

/// Starts a new event for a player back from long enough away, and ends the offer once its end has been seen.
void offerOnReturn(Player& player)
{
    const DataNode& rules = rulesOf(player.world);
    if (!rules["enabled"].asBool() || !isTargeted(player.world))
        return;
    DataNode& state = player.state(feature);
    if (Calendar::secondsAway(player) >= rules["away_days"].asLong() * 86'400) {
        state = DataNode::object({{"offered", true}});
        return;
    }
    if (state.get("over_seen").asBool())
        state = DataNode::object();
}

void addToLogin(Player& player, DataNode& login)
{
    offerOnReturn(player);
    if (!isEnabled(player))
        return;
    if (isTargeted(player.world)) {
        login["irka"]["ltl_reengagement"] =
            DataNode::object({{"enabled", "true"}, {"event_length", rulesOf(player.world)["event_minutes"].asLong()}});
    }
    DataNode& event = eventOf(player);
    if (hasRunOut(player, event))
        event["over"] = true;
    const std::string game = event.get("game_key").asString();
    const std::string status = event.get("over").asBool() ? "over" : game.empty() ? "not_selected" : game;
    login["ltl_reengagement"] = DataNode::object({
        {"spins_completed", event.get("spins_completed")},
        {"total_spins", event.get("total_spins")},
        {"status", status},
        {"event_end_ts", event.get("end")},
    });
}

void selectGame(Player& player, const DataNode& action)
{
    if (!isEnabled(player))
        throw Refusal("The likely-to-lapse event is off.");
    const std::string game = action.get("game_key").asString();
    if (game.empty())
        throw Refusal("No machine was chosen.");
    // The pick opens its machine, so it must be one that the event's lobby, the main lobby, offers.
    if (!MachineAccess::isOfferedByMainLobby(player.world, game))
        throw Refusal("The event does not offer the machine " + game + ".");
    DataNode& event = eventOf(player);
    if (!event.get("game_key").asString().empty())
        throw Refusal("A machine is chosen already.");
    event["game_key"] = game;
    const int64_t minutes = rulesOf(player.world)["event_minutes"].asLong();
    event["end"] = minutes > 0 ? player.world.now() + minutes * 60 : 0;
}

void countSpin(Player& player, SpinReport& spin)
{
    if (!isEnabled(player))
        return;
    DataNode& event = eventOf(player);
    if (event.get("over").asBool() || event.get("game_key").asString() != spin.machine.key()
        || hasRunOut(player, event))
        return;
    event["spins_completed"] = event.get("spins_completed").asLong() + 1;
    if (event.get("spins_completed").asLong() < event.get("total_spins").asLong())
        return;
    // The gift is the event's end, which the player sees as it comes: a later login has no "time is up" to tell.
    event["over"] = true;
    event["over_seen"] = true;
    player.raise("ltl_reengagement_outcome",
        DataNode::object({{"initial_bet", spin.wager},
            {"mystery_gifts", DataNode::array({MysteryGifts::giveGift(player, spin.wager)})}}));
}

void acknowledgeOver(Player& player, const DataNode& action)
{
    if (!isEnabled(player))
        return;
    DataNode& event = eventOf(player);
    event["over"] = true;
    event["over_seen"] = true;
}

} // namespace

bool LikelyToLapse::hasPicked(const Player& player, const std::string& machineKey)
{
    return !machineKey.empty() && isEnabled(player)
        && player.record.get("features").get(feature).get("game_key").asString() == machineKey;
}

STANDIN_FEATURE(LikelyToLapse)
{
    registry.loginData.push_back(addToLogin);
    registry.afterSpin.push_back(countSpin);
    registry.action("ltl_reengagement_game_select", selectGame);
    registry.action("ltl_reengagement_over_shown", acknowledgeOver);
}

} // namespace standin

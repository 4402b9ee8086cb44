/*
 * Builds the slot requests as actions whose properties are held as JSON text, and ties the reply
 * events to the callers' delegates. Each kind of spin goes through queueSpin, which makes the
 * action with the common properties and returns it so that the caller can add more before it is
 * written out. Starting a game and playing a bonus end by calling processPendingActions(true),
 * while spins leave that to others. The state shared between calls is forceMysteryGiftWin, which
 * one spin uses up and a reset clears.
 */
#include "slots/data/SlotAction.h"

#include "bonus/BonusGameManager.h"
#include "core/json/JSON.h"
#include "platform/engine/Time.h"
#include "server/Server.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_RESET(SlotAction);

// Encodes the value at once, so a later change to the caller's variable has no effect on the
// request. The template is defined in this source file, so code elsewhere cannot instantiate it.
template <typename T>
void SlotAction::setProperty(const std::string& name, const T& value)
{
    properties.set(name, JsonValue(value).text());
}

void SlotAction::startGame(const std::string& gameId, EventDelegate callback)
{
    // The delegate is registered before the pending actions are processed, so it is in place when
    // the reply comes.
    Server::registerEventDelegate("slots_game_started", std::move(callback));
    makeShared<SlotAction>(ActionPriority::HIGH, "slots_start_game")->setProperty("game", gameId);
    processPendingActions(true);
}

void SlotAction::spin(const std::string& gameId, int betMultiplier, int wagerAmount, int64_t flatWagerAmount,
    bool shouldAwardXPMultiplier, EventDelegate callback)
{
    // The time is noted only while a base game exists; the spin itself goes ahead without one.
    if (const auto baseGame = SlotBaseGame::instance())
        baseGame->lastSpinTime = Time::realTime();

    const auto action =
        queueSpin(gameId, betMultiplier, wagerAmount, flatWagerAmount, shouldAwardXPMultiplier, std::move(callback));
    // A forced gift turns the queued spin into the developer request, which works because
    // queueSpin has not processed the queue. The exchange reads the id and zeroes it in one step,
    // so one spin alone carries it: with 7 set, this spin sends 7 and the next is a plain
    // "slots_spin15".
    if (forceMysteryGiftWin >= 1) {
        action->type = "slots_spin_dev";
        action->setProperty("force_mystery_gift", std::exchange(forceMysteryGiftWin, 0));
    }
}

// Keeps the ordinary spin type and adds the wanted stops to it. It neither reads nor clears
// forceMysteryGiftWin, so a gift that is waiting stays for the next call of spin().
void SlotAction::forceOutcome(const std::string& gameId, int betMultiplier, int wagerAmount, int64_t flatWagerAmount,
    bool shouldAwardXPMultiplier, int tierId, const List<int>& slotStops, EventDelegate callback)
{
    const auto action =
        queueSpin(gameId, betMultiplier, wagerAmount, flatWagerAmount, shouldAwardXPMultiplier, std::move(callback));
    action->forceStops(tierId, slotStops);
}

void SlotAction::forceOutcome(const std::string& gameId, int betMultiplier, int wagerAmount, int64_t flatWagerAmount,
    bool shouldAwardXPMultiplier, int tierId, const List<int>& slotStops, const LayerStops& layerToReelToStop,
    EventDelegate callback)
{
    const auto action =
        queueSpin(gameId, betMultiplier, wagerAmount, flatWagerAmount, shouldAwardXPMultiplier, std::move(callback));
    action->forceStops(tierId, slotStops);
    // Sent along with "slot_stops", not in its place. The map {1: {0: 12}} asks for stop 12 on
    // reel 0 of layer 1.
    action->setProperty("layer_stops", layerToReelToStop);
}

void SlotAction::forceOutcome(const std::string& gameId, int betMultiplier, int wagerAmount, int64_t flatWagerAmount,
    bool shouldAwardXPMultiplier, int tierId, const List<int>& slotStops, const IndependentStops& independentStops,
    EventDelegate callback)
{
    const auto action =
        queueSpin(gameId, betMultiplier, wagerAmount, flatWagerAmount, shouldAwardXPMultiplier, std::move(callback));
    action->forceStops(tierId, slotStops);
    action->setProperty("independent_stops", independentStops);
}

// Leaves the queue unprocessed, because callers still change the returned action's type or add
// properties to it.
Shared<SlotAction> SlotAction::queueSpin(const std::string& gameId, int betMultiplier, int wagerAmount,
    int64_t flatWagerAmount, bool shouldAwardXPMultiplier, EventDelegate callback)
{
    const auto action = makeShared<SlotAction>(ActionPriority::IMMEDIATE, "slots_spin15");
    action->setProperty("game", gameId);
    action->setProperty("bet_multiplier", betMultiplier);
    action->setProperty("wager_amount", wagerAmount);
    action->setProperty("flat_wager_amount", flatWagerAmount);
    action->setProperty("should_award_xp_multiplier", shouldAwardXPMultiplier);
    Server::registerEventDelegate("slots_outcome", std::move(callback));
    return action;
}

void SlotAction::forceStops(int tierId, const List<int>& slotStops)
{
    setProperty("tier_id", tierId);
    setProperty("slot_stops", slotStops);
}

void SlotAction::playBonusGame(const std::string& eventId, const std::string& bonusType)
{
    const auto action = makeShared<SlotAction>(ActionPriority::HIGH, "play_bonus_game5");
    action->setProperty("event", eventId);
    action->setProperty("bonus_type", bonusType);
    processPendingActions(true);
}

void SlotAction::chooseBonusGame(const std::string& gameKey, const std::string& paytableSet,
    const std::string& bonusGame, const std::string& bonusGameGroup, int betMultiplier, EventDelegate callback)
{
    const auto action = makeShared<SlotAction>(ActionPriority::IMMEDIATE, "play_bonus_choice_game2");
    action->setProperty("game", gameKey);
    action->setProperty("pay_table_set", paytableSet);
    action->setProperty("bonus_game", bonusGame);
    action->setProperty("bonus_game_group", bonusGameGroup);
    action->setProperty("bet_multiplier", betMultiplier);
    // Without a bonus manager the property is left out altogether, not sent empty.
    if (const auto manager = BonusGameManager::instance())
        action->setProperty("challenge_event", manager->challengeProgressEventId);

    Server::registerEventDelegate("slots_outcome", std::move(callback));
    processPendingActions(true);
}

void SlotAction::seenBonusSummaryScreen(const std::string& eventId)
{
    makeShared<SlotAction>(ActionPriority::IMMEDIATE, "bonus_game_summary_seen")->setProperty("event", eventId);
}

void SlotAction::resetStaticClassData()
{
    // A gift that was asked for before the reset must not reach the first spin after it.
    forceMysteryGiftWin = 0;
}

void SlotAction::appendSpecificJSON(std::string& builder) const
{
    // The values became JSON text in setProperty, so they go in as literals; encoding them again
    // would put a second pair of quotes round each string.
    for (const auto& [name, value] : properties)
        appendPropertyLiteralJSON(builder, name, value);
}

} // namespace casino

/*
 * Opens the machines by replacing the player's unlock-all time range, and puts the configured
 * range back at the end. Both ways of starting go through activateWithRefresh, which also
 * remembers a period that was already running, so that later changes of duration cannot fall below
 * it. The end does not reload the game directly: it queues refreshOnceAtRest on the to-do list,
 * and that checks again before it refreshes.
 */
#include "store/charms/UnlockAllGamesCharm.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/ToDoList.h"
#include "lobby/data/LobbyGame.h"
#include "server/Server.h"
#include "services/experiments/ExperimentWrapper.h"

#include <algorithm>

namespace casino {

REGISTER_CHARM(UnlockAllGamesCharm);

namespace {

void recomputeUnlocks()
{
    for (const Shared<LobbyGame>& game : LobbyGame::getAll())
        game->setIsUnlocked();
}

} // namespace

bool UnlockAllGamesCharm::canActivate() const
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // The charm is not offered while an unlock-all period runs, as it would be spent on machines
    // that are open already.
    return Charm::canActivate() && player && !player->isUnlockAllGames();
}

void UnlockAllGamesCharm::activate()
{
    activateWithRefresh(true);
}

void UnlockAllGamesCharm::reactivate(const std::string& endTimestamp)
{
    activateWithRefresh(false);
    // Must follow the activation, which records the earlier period that overrideDuration compares
    // with.
    overrideDuration(GameTimer::convertDateTimeStringToSecondsFromNow(endTimestamp));
}

void UnlockAllGamesCharm::activateWithRefresh(bool shouldRefresh)
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    int seconds = duration;
    if (player->isUnlockAllGames()) {
        const int left = player->unlockAllGamesTimer->timeRemaining();
        qrtnUnlockAllGamesTimer = makeShared<GameTimer>(left);
        // With a duration of 3600 seconds and 5000 left of the earlier period, the new range gets
        // 5000.
        seconds = std::max(seconds, left);
    }
    if (seconds < 1)
        return;
    player->unlockAllGamesTimer = GameTimerRange::createWithTimeRemaining(seconds);
    if (shouldRefresh)
        Server::forceGameRefresh("Unlock all games charm activated", "unlock_all_games_charm_refresh", false);
    recomputeUnlocks();
    Charm::activate();
}

void UnlockAllGamesCharm::overrideDuration(int overriddenDuration)
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // The remembered timer has gone on counting, so the comparison uses what is left now: if 1200
    // of its 5000 seconds remain, an override of 600 becomes 1200.
    if (qrtnUnlockAllGamesTimer && player && player->isUnlockAllGames())
        overriddenDuration = std::max(overriddenDuration, qrtnUnlockAllGamesTimer->timeRemaining());
    Charm::overrideDuration(overriddenDuration);
}

void UnlockAllGamesCharm::deactivate()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    const bool isOn = Glb::UNLOCK_ALL_GAMES || ExperimentWrapper::UnlockAllGames::isInExperiment();
    // Built anew from the global start and end times, so a general unlock-all period that is still
    // on takes over from the charm and no refresh is queued.
    player->unlockAllGamesTimer =
        makeShared<GameTimerRange>(Glb::UNLOCK_ALL_GAMES_START_TIME, Glb::UNLOCK_ALL_GAMES_END_TIME, isOn);
    // The refresh reloads the game, so it waits until nothing is in play: a spin, a bonus or a win still counting up
    // would be cut off, and a bonus would be settled without the player.
    if (!player->unlockAllGamesTimer->isActive()
        && !ToDoList::isFunctionQueued(&UnlockAllGamesCharm::refreshOnceAtRest))
        ToDoList::addFunction(&UnlockAllGamesCharm::refreshOnceAtRest);
    Charm::deactivate();
}

void UnlockAllGamesCharm::refreshOnceAtRest(Shared<Dict>)
{
    // Taken off before the check, so it is gone from the list on either path and a later end of a
    // charm can queue it again.
    ToDoList::removeFunction(&UnlockAllGamesCharm::refreshOnceAtRest);
    // Another charm or period may have begun between the queuing and this call; a reload would
    // then be for nothing.
    if (SlotsPlayer::instance()->isUnlockAllGames())
        return;
    Server::forceGameRefresh("Unlock all games charm expired", "unlock_all_games_expired", false);
}

} // namespace casino

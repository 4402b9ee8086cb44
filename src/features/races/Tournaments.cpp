#include "features/races/Tournaments.h"

#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "features/friends/FacebookMember.h"
#include "features/tournaments/SpinPanelTournaments.h"
#include "features/tournaments/TournamentWonDialog.h"
#include "features/tournaments/TournamentsAction.h"
#include "platform/base/Log.h"
#include "platform/base/Reset.h"
#include "server/Server.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/data/SlotsWagerSets.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelJXT.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_RESET(Tournaments);

void Tournaments::registerEventDelegates()
{
    Server::registerEventDelegate("race_tournament_won", &Tournaments::processTournamentWon, true);
    Server::registerEventDelegate("race_tournament_update", &Tournaments::processTournamentInfo, true);
    timer = makeShared<GameTimer>(0);
}

void Tournaments::getUpdatedInfo(const std::string& gameKey)
{
    if (!ExperimentWrapper::Tournaments::isInExperiment())
        return;
    const List<int64_t> wagers = SlotsWagerSets::getWagersUnlockedAtLevelFromGameWagerSet(
        gameKey, SlotsPlayer::instance()->socialMember->experienceLevel);
    TournamentsAction::getInfo(wagers.empty() ? 1 : wagers.front(), gameKey);
}

void Tournaments::processTournamentInfo(Shared<JSON> data)
{
    if (!data) {
        logError("Tournaments.processTournamentInfo: json data is null");
        return;
    }
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    if (!player) {
        logError("Tournaments.processTournamentInfo: SlotsPlayer.instance is null");
        return;
    }
    if (!player->socialMember) {
        logError("Tournaments.processTournamentInfo: SlotsPlayer.instance.socialMember is null");
        return;
    }

    playerRank = data->getInt("position");
    prizePool = data->getLong("prize_pool");
    playerCount = data->getInt("players");
    top3Players.clear();
    myRankPlayers.clear();
    // An update that comes before the loader has made the timer, or after a reset, still counts down.
    if (!timer)
        timer = makeShared<GameTimer>(0);
    timer->startTimer(data->getInt("seconds_left"));

    const List<Shared<JSON>> nearRank = data->getJsonArray("players_near_rank");
    addPlayersToList(data->getJsonArray("leaders"), top3Players);
    addPlayersToList(nearRank, myRankPlayers);
    // The strip has three rows; a fourth near player has no place of its own.
    for (int i = 0; i < nearRank.count() && i < static_cast<int>(myRanks.size()); ++i)
        myRanks[i] = nearRank[i]->getInt("position");

    const Ref<SpinPanelJXT> panel = SpinPanel::jxt();
    if (!panel || !panel->tournaments)
        return;
    const Ref<SpinPanelTournaments> strip = panel->tournaments;
    strip->refreshPrizes();
    strip->initWithUserMember();
    // Rows change only between spins: an update that rides on a spin's reply waits for that spin's end. One that comes
    // while no spin is under way, such as the machine's own round asked for on entering it, is drawn at once, or the
    // strip would show the rows it was made with, another machine's or the last hour's, until a spin had finished.
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    if (!strip->didInit || !game || !game->isGameBusy())
        strip->refreshPlayers();
    else
        strip->needsRefresh = true;
}

void Tournaments::processTournamentWon(Shared<JSON> data)
{
    TournamentWonDialog::showDialog(data);
}

void Tournaments::addPlayersToList(
    const List<Shared<JSON>>& players, List<Shared<FacebookMember>>& list, FacebookMemberCache& cache)
{
    for (const Shared<JSON>& element : players) {
        list.push_back(cache.getPlayer(element->getString("player_id"), element->getString("fb_id", "-1"),
            element->getString("first_name"), element->getString("last_name"), element->getLong("credits")));
    }
}

void Tournaments::resetStaticClassData()
{
    playerCount = 0;
    prizePool = 0;
    playerRank = 0;
    top3Players = {};
    myRankPlayers = {};
    myRanks = {};
    cachedPlayers.reset();
    timer = nullptr;
}

} // namespace casino

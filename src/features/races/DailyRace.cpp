/*
 * Keeps the daily race as shared static state, filled from server events and read by the lobby and
 * the race's dialogs. A request registers its handler and sends the action; the answer replaces
 * the racers, timer, prize and last winner, then has the lobby rebuild its race page. The shown
 * prize is not stored as a finished number: each new amount sets up a climb, and asking for the
 * current value moves it along. A win arrives as an event of its own and opens the win dialog.
 */
#include "features/races/DailyRace.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "features/friends/FacebookMember.h"
#include "features/races/DailyRaceAction.h"
#include "features/races/DailyRaceWinDialog.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyBottomOverlayMVL.h"
#include "lobby/MainLobbyMVL.h"
#include "platform/base/Log.h"
#include "platform/base/Reset.h"
#include "server/Server.h"

#include <algorithm>

namespace casino {

REGISTER_RESET(DailyRace);

namespace {

constexpr const char* RACE_INFO_EVENT = "leaderboard_update";
constexpr const char* RACE_WINNER_EVENT = "leaderboard_winner";

/// Shown at its full value once within this share of the pool, so that the climb ends on the exact amount.
constexpr float ROLLUP_DONE_RATIO = 0.99995f;
/// A pool that is new, or smaller than the last, starts its climb this far below itself.
constexpr float ROLLUP_START_SHARE = 0.95f;

// An answer without winner info clears the former winner, so an old one is not shown on. The names
// are optional and are left alone when absent.
void readLastWinner(const Shared<JSON>& data)
{
    const Shared<JSON> info = data->getJSON("last_winner.info");
    if (!info) {
        DailyRace::lastWinner = nullptr;
        return;
    }
    auto winner = makeShared<FacebookMember>(info->getString("fbid"), info->getString("qid"));
    winner->credits = info->getLong("score");
    if (const std::optional<std::string> first = info->findString("first_name"))
        winner->firstName = *first;
    if (const std::optional<std::string> last = info->findString("last_name"))
        winner->lastName = *last;
    DailyRace::lastWinner = winner;
}

// Appends to the racers, so the caller has to clear the list first.
void readRacers(const List<Shared<JSON>>& players)
{
    for (const Shared<JSON>& racer : players) {
        // Members come from the cache, which lets the player's own row be found below by comparing
        // pointers with the cache's user member.
        DailyRace::racers.push_back(
            DailyRace::cachedRacers.getPlayer(racer->getString("qid"), racer->getString("fbid", "-1"),
                racer->getString("first_name"), racer->getString("last_name"), racer->getLong("score")));
    }
    // Racers with equal scores keep the order in which the server sent them.
    std::stable_sort(DailyRace::racers.begin(), DailyRace::racers.end(),
        [](const Shared<FacebookMember>& a, const Shared<FacebookMember>& b) {
            return SocialMember::sortCredits(a, b);
        });
    const auto own = std::find(DailyRace::racers.begin(), DailyRace::racers.end(), DailyRace::cachedRacers.userMember);
    const int ownIndex = own == DailyRace::racers.end() ? -1 : static_cast<int>(own - DailyRace::racers.begin());
    // The leader is last, so rank counts back from the end: of 5 racers, index 4 is rank 1 and
    // index 0 is rank 5. A player who is not in the list has index -1 and gets rank 6, one behind
    // the last.
    DailyRace::playerRank = DailyRace::racers.count() - ownIndex;
}

} // namespace

void DailyRace::registerEventDelegates()
{
    Server::registerEventDelegate(RACE_WINNER_EVENT, &DailyRace::processRaceWinner, true);
}

void DailyRace::getUpdatedRaceInfo()
{
    // The handler is registered before the request is made, so the answer finds it waiting.
    Server::registerEventDelegate(RACE_INFO_EVENT, &DailyRace::processRaceInfo);
    DailyRaceAction::getRaceInfo();
}

// All checks come before the first change, so an answer that fails them leaves the last known race
// whole.
void DailyRace::processRaceInfo(Shared<JSON> data)
{
    if (!data) {
        logError("DailyRace.processRaceInfo: json data is null");
        return;
    }
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    if (!player) {
        logError("DailyRace.processRaceInfo: SlotsPlayer.instance is null");
        return;
    }
    if (!player->socialMember) {
        logError("DailyRace.processRaceInfo: SlotsPlayer.instance.socialMember is null");
        return;
    }

    racers.clear();
    currentRaceId = data->getString("bucket_key");
    // The bucket's key names the race; the timestamp stands in when that key is empty.
    if (currentRaceId.empty())
        currentRaceId = data->getString("leaderboard_timestamp");
    raceTimer = GameTimer::createWithEndDateTimestamp(data->getInt("leaderboard_end_timestamp"));
    setPrizeAmount(data->getLong("bucket_score"));

    const List<Shared<JSON>> players = data->getJsonArray("players");
    // A race without players does not count as up. The rank is worked out only for a race that is
    // up, so check this flag before relying on it.
    isUp = data->getBool("leaderboard_up") && !players.empty();
    if (isUp) {
        readRacers(players);
        // The racers and rank must be ready by now, because the page is built from them. Without a
        // lobby or its overlay, the data simply waits in the static fields.
        if (const Held<MainLobbyMVL> lobby = MainLobby::mvl(); lobby && lobby->bottomOverlay)
            lobby->bottomOverlay->initializeDailyRacePageScroller(0);
    }
    readLastWinner(data);
}

// Starts a climb from the value last shown. A first pool of 1000 starts at 950 with 50 to go; if
// 1200 comes once 1000 is shown, the climb runs from 1000 over the remaining 200.
void DailyRace::setPrizeAmount(int64_t amount)
{
    lastPrizeUpdateTime = GameTimer::SSSS();
    if (prizeAmount == 0 || prizeAmount > amount)
        currentRollupValue = static_cast<float>(amount) * ROLLUP_START_SHARE;
    rollupStart = currentRollupValue;
    rollupDifference = static_cast<float>(amount) - currentRollupValue;
    prizeAmount = amount;
}

// Progress is clamped to 0 to 1, so the value rests at the pool when the time is up. For a pool of
// 1,000,000, the exact amount is returned from 999,950 on. With a pool of 0 the ratio is not a
// number, the test fails and the result is 0.
int64_t DailyRace::currentPrizeRollupValue()
{
    const float climb = static_cast<float>(Glb::PROGRESSIVE_JACKPOT_UPDATE + 2);
    const float progress = std::clamp((GameTimer::SSSS() - lastPrizeUpdateTime) / climb, 0.0f, 1.0f);
    // Stored as well as returned, because the next setPrizeAmount starts from it.
    currentRollupValue = rollupStart + rollupDifference * progress;
    if (currentRollupValue / static_cast<float>(prizeAmount) >= ROLLUP_DONE_RATIO)
        return prizeAmount;
    return static_cast<int64_t>(currentRollupValue);
}

void DailyRace::processRaceWinner(Shared<JSON> data)
{
    // The ended race's members are dropped, so the next answer fills the cache afresh.
    cachedRacers.reset();
    DailyRaceWinDialog::showDialog(Dict::create(D::SCORE, data->getLong("player_score"), D::EVENT_ID,
        data->getString("event"), D::BONUS_CREDITS, data->getLong("credits")));
}

void DailyRace::resetStaticClassData()
{
    racers = {};
    cachedRacers.reset();
    isUp = false;
    currentRaceId.clear();
    lastTooltipRaceId.clear();
    playerRank = 0;
    lastTooltipPlayerRank = 0;
    lastWinner = nullptr;
    raceTimer = nullptr;
    // A zero pool marks the next amount as new, so its climb starts at 95 percent of it.
    prizeAmount = 0;
    lastPrizeUpdateTime = 0;
    currentRollupValue = 0;
    rollupStart = 0;
    rollupDifference = 0;
}

} // namespace casino

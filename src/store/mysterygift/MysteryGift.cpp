/*
 * Decides which dialog a waiting gift opens in and whether a raised chance applies right now. init
 * turns live data into two time windows, and the chance queries combine those windows with the
 * pinned games and, for the big slice, an experiment. All state is static and shared, so init has
 * to run before a query can answer true, and the reset puts everything back to that earlier state.
 */
#include "store/mysterygift/MysteryGift.h"

#include "app/GameState.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/time/GameTimerRange.h"
#include "lobby/data/LobbyGame.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/mysterygift/bigslice/BigSliceDialog.h"
#include "store/mysterygift/dialog/MysteryGiftBaseDialog.h"

namespace casino {

namespace {

Shared<GameTimerRange> rangeFromLiveData(const char* start, const char* end, const char* enabled)
{
    const Shared<LiveData>& live = Data::liveData;
    // Missing live data still yields a range object, one from 0 to 0 that is switched off, so init
    // never leaves a window null.
    if (!live)
        return makeShared<GameTimerRange>(0, 0, false);
    return makeShared<GameTimerRange>(live->getInt(start, 0), live->getInt(end, 0), live->getBool(enabled, false));
}

bool isRunning(const Shared<GameTimerRange>& range)
{
    // The windows are null before init and after the reset; both cases count as not running.
    return range && range->isActive();
}

} // namespace

REGISTER_RESET(MysteryGift);

void MysteryGift::init()
{
    increasedMysteryGiftChanceRange = rangeFromLiveData("INCREASE_MYSTERY_GIFT_CHANCE_START_TIMESTAMP",
        "INCREASE_MYSTERY_GIFT_CHANCE_END_TIMESTAMP", "INCREASE_MYSTERY_GIFT_ENABLED");
    increasedBigSliceChanceRange = rangeFromLiveData("INCREASE_BIG_SLICE_CHANCE_START_TIMESTAMP",
        "INCREASE_BIG_SLICE_CHANCE_END_TIMESTAMP", "INCREASE_BIG_SLICE_ENABLED");
}

bool MysteryGift::canHaveIncreasedMysteryGiftChance()
{
    return !LobbyGame::pinnedMysteryGiftGames.empty();
}

bool MysteryGift::isIncreasedMysteryGiftChance()
{
    return canHaveIncreasedMysteryGiftChance() && isRunning(increasedMysteryGiftChanceRange);
}

bool MysteryGift::isIncreasedBigSliceChance()
{
    return ExperimentWrapper::IncreaseBigSliceChance::isInExperiment() && !LobbyGame::pinnedMysteryGiftGames.empty()
        && isRunning(increasedBigSliceChanceRange);
}

void MysteryGift::showGift(const Shared<JSON>& outcome)
{
    // The outcome leaves the queue before the dialog is chosen, so a machine of kind NONE uses it
    // up as well.
    outcomes.remove(outcome);
    // Without a machine there is no dialog to show it in, and the gift is dropped like one for a plain machine.
    const Shared<LobbyGame> game = GameState::game();
    switch (game ? game->mysteryGiftType : LobbyGame::MysteryGiftType::NONE) {
    case LobbyGame::MysteryGiftType::BIG_SLICE:
        BigSliceDialog::showDialog(outcome);
        break;
    case LobbyGame::MysteryGiftType::MYSTERY_GIFT:
        MysteryGiftBaseDialog::showDialog(outcome, 0);
        break;
    case LobbyGame::MysteryGiftType::NONE:
        break;
    }
}

void MysteryGift::resetStaticClassData()
{
    outcomes = {};
    increasedMysteryGiftChanceRange = nullptr;
    increasedBigSliceChanceRange = nullptr;
}

} // namespace casino

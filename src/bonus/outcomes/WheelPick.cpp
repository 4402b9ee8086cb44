/*
 * Turns a wheel's JSON wins into picks. The slice constructor reads one win and resolves its
 * prize; the spin constructor builds a slice from each win, finds the winner by id and copies that
 * slice's prize onto itself. The other slices are then found by leaving out `winIndex`.
 */
#include "bonus/outcomes/WheelPick.h"

#include "bonus/BonusGamePaytable.h"
#include "core/json/JSON.h"
#include "platform/base/Format.h"

namespace casino {

WheelPick::WheelPick(const Shared<JSON>& possibleWin)
{
    winIndex = possibleWin->getInt("id", -1);
    baseCredits = possibleWin->getLong("credits");
    credits = scaledToWager(baseCredits);
    multiplier = possibleWin->getInt("multiplier");
    extraRound = possibleWin->getInt("extra_rounds");
    progressivePool = possibleWin->getString("progressive_pool");
    extraData = possibleWin->getString("extra_data");
    canContinue = possibleWin->getBool("continue");
    bonusGame = possibleWin->getString("bonus_game");
    // Without a bonus game there is no pickem pay table to look up, so `additionalPicks` keeps its
    // default.
    if (bonusGame.empty())
        return;
    if (const Shared<JSON> pickem = BonusGamePaytable::findPaytable(BonusGamePaytable::PICKEM_PAYTABLE, bonusGame))
        additionalPicks = pickem->getInt("max_cards_picked");
}

WheelPick::WheelPick(const List<Shared<JSON>>& winsJson, int winId, const std::string& sourcePaytable)
{
    winID = winId;
    paytableName = sourcePaytable;
    for (const Shared<JSON>& win : winsJson) {
        // Taken before the push, the count is the place this slice is about to get. If two slices
        // share the id, the later one wins.
        if (win->getInt("id", -1) == winId)
            winIndex = wins.count();
        wins.push_back(makeShared<WheelPick>(win));
    }
    if (winIndex >= 0)
        takePrizeOf(*wins[winIndex]);
    else
        logError(formatText("The wheel has no slice with the id {0}.", winId));
}

std::string WheelPick::ToString() const
{
    return formatText("credits: {0}, multiplier: {1}, progressive_pool {2}", credits, multiplier, progressivePool);
}

List<Shared<WheelPick>> WheelPick::otherWins() const
{
    List<Shared<WheelPick>> others;
    for (const int i : otherWinIndices())
        others.push_back(wins[i]);
    return others;
}

List<int> WheelPick::otherWinIndices() const
{
    List<int> others;
    for (int i = 0; i < wins.count(); ++i) {
        // With `winIndex` 2 of 4 slices this gives 0, 1, 3; with -1 it gives all of them.
        if (i != winIndex)
            others.push_back(i);
    }
    return others;
}

// Leaves `winIndex` alone, since in a slice it holds an id and in a spin a place in `wins`.
void WheelPick::takePrizeOf(const WheelPick& slice)
{
    baseCredits = slice.baseCredits;
    credits = slice.credits;
    multiplier = slice.multiplier;
    progressivePool = slice.progressivePool;
    extraData = slice.extraData;
    canContinue = slice.canContinue;
    bonusGame = slice.bonusGame;
    extraRound = slice.extraRound;
    additionalPicks = slice.additionalPicks;
}

} // namespace casino

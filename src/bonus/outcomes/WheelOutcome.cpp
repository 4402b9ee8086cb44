/*
 * Turns a wheel bonus into WheelPicks by matching the ids that the spins carry with the slices of
 * the pay table's rounds. The constructor takes one of three paths: child spins with a pay table
 * each, each spin against all rounds, or one spin for one round. They share `rounds` through
 * winsOf(), so it must be filled before a pick is made.
 */
#include "bonus/outcomes/WheelOutcome.h"

#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

namespace {

Shared<JSON> paytableOf(const SlotOutcome& outcome)
{
    const Shared<JSON> paytable = outcome.getBonusGamePayTable();
    if (!paytable)
        logError(formatText("missing bonusgame paytable in {0}!", outcome.getJsonObject()->ToString()));
    return paytable;
}

} // namespace

WheelOutcome::WheelOutcome(
    const Shared<SlotOutcome>& bonusOutcome, bool multipleSliceWins, int maxPossibleRoundStops, bool getChildOutcomes)
{
    entries.emplace();
    if (getChildOutcomes) {
        // This path leaves `reveals` without a list and does not set baseOutcome, without which
        // picksByOutcome() gives an empty list.
        readChildOutcomes(*bonusOutcome);
        return;
    }

    reveals.emplace();
    baseOutcome = bonusOutcome;
    const Shared<JSON> paytable = paytableOf(*baseOutcome);
    if (!paytable)
        return;
    rounds = paytable->getJsonArray("rounds");
    parameter = baseOutcome->getParameter();
    // Rounds are asked for from 1 but stored from 0: roundStopIDS[0] is the stop of round 1.
    for (int round = 1; round <= maxPossibleRoundStops; ++round)
        roundStopIDS.push_back(baseOutcome->getRoundStop(round));

    if (multipleSliceWins)
        readMultipleSliceWins();
    else
        readOneWinPerRound();
}

WheelOutcome::Picks WheelOutcome::getAllPaytableEntriesForRound(int roundNumber) const
{
    Picks picks;
    const List<Shared<JSON>> wins = winsOf(roundNumber);
    for (const Shared<JSON>& win : wins)
        picks.push_back(makeShared<WheelPick>(wins, win->getInt("id", -1), ""));
    return picks;
}

void WheelOutcome::readChildOutcomes(SlotOutcome& bonusOutcome)
{
    for (const Shared<SlotOutcome>& outcome : bonusOutcome.getSubOutcomes()) {
        const List<Shared<SlotOutcome>> spins = outcome->getSubOutcomes();
        for (int round = 0; round < spins.count(); ++round) {
            const Shared<JSON> paytable = paytableOf(*spins[round]);
            if (!paytable)
                continue;
            // Replaced for each spin, as winsOf() reads this member: the second spin takes the
            // second round of its own pay table. The last table read stays for
            // getAllPaytableEntriesForRound().
            rounds = paytable->getJsonArray("rounds");
            entries->push_back(makeShared<WheelPick>(
                winsOf(round), spins[round]->getFirstRoundStopID(), paytable->getString("key_name")));
        }
    }
}

void WheelOutcome::readMultipleSliceWins()
{
    for (const Shared<SlotOutcome>& spin : baseOutcome->getSubOutcomes()) {
        // A round that lacks the spin's win id adds nothing.
        for (int round = 0; round < rounds.count(); ++round)
            entries->append(picksOf(round, spin->getWinId(), Slices::Winning));
    }
}

void WheelOutcome::readOneWinPerRound()
{
    for (const Picks& picks : getWheelEntriesByOutcome())
        entries->append(picks);
    for (const Picks& picks : getWheelRevealsByOutcome())
        reveals->append(picks);
}

List<WheelOutcome::Picks> WheelOutcome::picksByOutcome(Slices wanted) const
{
    List<Picks> picks;
    if (!baseOutcome)
        return picks;
    const List<Shared<SlotOutcome>> spins = baseOutcome->getSubOutcomes();
    // Spins and rounds pair up by position until the shorter list ends: 3 spins and 2 rounds give
    // 2 lists.
    for (int round = 0; round < spins.count() && round < rounds.count(); ++round)
        picks.push_back(picksOf(round, spins[round]->getWinId(), wanted));
    return picks;
}

WheelOutcome::Picks WheelOutcome::picksOf(int round, int winId, Slices wanted) const
{
    Picks picks;
    const List<Shared<JSON>> wins = winsOf(round);
    for (const Shared<JSON>& win : wins) {
        const int id = win->getInt("id", -1);
        // With a winId of 7, slice 7 is kept when the winning ones are wanted, and the others when
        // they are not.
        if ((id == winId) == (wanted == Slices::Winning))
            picks.push_back(makeShared<WheelPick>(wins, id, ""));
    }
    return picks;
}

List<Shared<JSON>> WheelOutcome::winsOf(int round) const
{
    // A round out of range reads as one without wins, so callers need no check.
    return rounds.hasIndex(round) ? rounds[round]->getJsonArray("wins") : List<Shared<JSON>>();
}

} // namespace casino

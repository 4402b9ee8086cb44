/*
 * Joins the rounds that the server sent with the wins and groups of the pay table. The constructor
 * indexes the pay table, then turns each round's "selected" and "unselected" items into
 * RoundPicks, whose queues shrink as picks are taken. The pick count is read from those same
 * queues, so it falls as the bonus is played.
 */
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"

#include "bonus/outcomes/BasePick.h"
#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

NewBaseBonusGameOutcome::NewBaseBonusGameOutcome(const Shared<SlotOutcome>& baseOutcome, bool isUsingBaseGameMultiplier)
{
    // Indexing has to come first, since makePick() looks up allWins and paytableGroups.
    if (const Shared<JSON> paytable = baseOutcome->getNewBonusGamePayTable())
        indexPaytable(*paytable);
    awardMultiplier = baseOutcome->getAwardMultiplier();

    const auto makePicks = [&](const List<Shared<JSON>>& items) {
        List<Shared<BasePick>> picks;
        for (const Shared<JSON>& item : items)
            picks.push_back(makePick(item, isUsingBaseGameMultiplier));
        return picks;
    };
    for (const Shared<JSON>& round : baseOutcome->getBonusGameRounds()) {
        const auto selected = makePicks(round->getJsonArray("selected"));
        const auto unselected = makePicks(round->getJsonArray("unselected"));
        // The count before the insertion is the key, so the keys run 0, 1, 2 without a gap.
        roundPicks.add(roundPicks.count(), makeShared<RoundPicks>(selected, unselected));
    }
}

Shared<BasePick> NewBaseBonusGameOutcome::makePick(
    const Shared<JSON>& singleSelectedPick, bool isUsingBaseGameMultiplier) const
{
    const int winId = singleSelectedPick->getInt("win_id", -1);
    const Shared<JSON> win = winId == -1 ? nullptr : allWins.valueOr(winId);
    if (!win) {
        // An item without an id carries its own values, which is no error. An unknown id is
        // logged, and the item is then read in place of the win.
        if (winId != -1)
            logError(formatText("The bonus pay table has no win with the id {0}.", winId));
        return makeShared<BasePick>(singleSelectedPick, nullptr, isUsingBaseGameMultiplier);
    }
    const std::string groupKey = win->getString("group");
    const Shared<JSON> group = groupKey.empty() ? nullptr : paytableGroups.valueOr(groupKey);
    return makeShared<BasePick>(win, group, isUsingBaseGameMultiplier);
}

List<Shared<RoundPicks>> NewBaseBonusGameOutcome::getRoundPicksAsList() const
{
    List<Shared<RoundPicks>> rounds;
    // The length of the list is also the next key: with rounds 0, 1 and 3 it stops at 2 and gives
    // two rounds.
    while (const Shared<RoundPicks> round = roundPicks.valueOr(rounds.count()))
        rounds.push_back(round);
    return rounds;
}

int NewBaseBonusGameOutcome::totalPicksLeft() const
{
    int total = 0;
    for (const auto& [index, round] : roundPicks)
        total += round->entryCount();
    return total;
}

void NewBaseBonusGameOutcome::indexPaytable(const JSON& paytable)
{
    for (const Shared<JSON>& group : paytable.getJsonArray("groups"))
        paytableGroups.set(group->getString("key_name"), group);
    for (const Shared<JSON>& pool : paytable.getJsonArray("pools"))
        paytablePools.set(pool->getString("key_name"), pool);
    for (const Shared<JSON>& round : paytable.getJsonArray("rounds")) {
        const List<Shared<JSON>> wins = round->getJsonArray("wins");
        possiblePaytableWins.set(round->getInt("round_number", -1), wins);
        // The wins of all rounds share this map, because makePick() has an id but no round number.
        for (const Shared<JSON>& win : wins)
            allWins.set(win->getInt("id", -1), win);
    }
}

} // namespace casino

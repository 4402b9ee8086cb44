/*
 * Turns a pickem, wheel or round-based outcome into a list of rounds, each with its entries and
 * reveals. A constructor hands its outcome to the matching setter, which keeps the pointer for the
 * accessors of that kind and fills the rounds. Only the round-based setter goes on to load groups
 * and pools from the pay table. An accessor asked about a kind that is not held gives a fallback
 * value, in many cases with a log message.
 */
#include "bonus/modular/ModularChallengeGameOutcome.h"

#include "app/GameState.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "slots/data/SlotOutcome.h"

#include <algorithm>

namespace casino {

namespace {

// Keeps the order of the list; the pick's type chooses the entry constructor. The entries share
// the picks, but each call builds new entries, so two calls on one list give different entry
// pointers.
template <typename Pick>
ModularChallengeGameOutcome::Entries entriesOf(const List<Shared<Pick>>& picks)
{
    ModularChallengeGameOutcome::Entries entries;
    for (const Shared<Pick>& pick : picks)
        entries.push_back(makeShared<ModularChallengeGameOutcomeEntry>(pick));
    return entries;
}

} // namespace

// The initializer sets payTableName before the body runs: the switch needs it, and so do the group
// and pool lookups that the round-based setter starts.
ModularChallengeGameOutcome::ModularChallengeGameOutcome(const Shared<SlotOutcome>& slotOutcome)
    : payTableName(slotOutcome->getBonusGamePayTableName())
{
    switch (BonusGamePaytable::getPaytableOutcomeType(payTableName)) {
    case ModularChallengeGameOutcomTypeEnum::PICKEM_OUTCOME_TYPE:
        setPickemOutcome(makeShared<PickemOutcome>(slotOutcome));
        break;
    case ModularChallengeGameOutcomTypeEnum::WHEEL_OUTCOME_TYPE:
        setWheelOutcome(makeShared<WheelOutcome>(slotOutcome, false, 0, false));
        break;
    case ModularChallengeGameOutcomTypeEnum::NEW_BASE_BONUS_OUTCOME_TYPE:
        setNewBaseBonusGameOutcome(makeShared<NewBaseBonusGameOutcome>(slotOutcome, false));
        break;
    case ModularChallengeGameOutcomTypeEnum::UNDEFINED:
        // The rounds stay empty here, so getRound() gives null even for index 0.
        logError("ModularChallengeGameOutcome() - Trying to setup outcome with UNDEFINED type, make sure you set the "
                 "type!");
        break;
    }
}

ModularChallengeGameOutcome::ModularChallengeGameOutcome(const Shared<PickemOutcome>& outcome)
{
    setPickemOutcome(outcome);
}

ModularChallengeGameOutcome::ModularChallengeGameOutcome(const Shared<WheelOutcome>& outcome)
{
    setWheelOutcome(outcome);
}

ModularChallengeGameOutcome::ModularChallengeGameOutcome(const Shared<NewBaseBonusGameOutcome>& outcome)
{
    setNewBaseBonusGameOutcome(outcome);
}

// A pickem outcome makes a single round, however many picks it has, and makes it even when entries
// or reveals are absent. Like the other setters it appends, so a second call adds to the rounds
// already there.
void ModularChallengeGameOutcome::setPickemOutcome(const Shared<PickemOutcome>& outcome)
{
    pickemOutcome = outcome;
    rounds.push_back(
        makeShared<ModularChallengeGameOutcomeRound>(entriesOf(outcome->entries.value_or(List<Shared<PickemPick>>{})),
            entriesOf(outcome->reveals.value_or(List<Shared<PickemPick>>{}))));
}

void ModularChallengeGameOutcome::setWheelOutcome(const Shared<WheelOutcome>& outcome)
{
    wheelOutcome = outcome;
    const List<WheelOutcome::Picks> winning = outcome->getWheelEntriesByOutcome();
    const List<WheelOutcome::Picks> losing = outcome->getWheelRevealsByOutcome();
    for (int spin = 0; spin < winning.count(); ++spin) {
        // The winning lists decide the number of rounds. With 3 winning and 2 losing lists, the
        // third round gets no reveals; a losing list past the last winning one is left out.
        rounds.push_back(makeShared<ModularChallengeGameOutcomeRound>(
            entriesOf(winning[spin]), losing.hasIndex(spin) ? entriesOf(losing[spin]) : Entries{}));
    }
}

void ModularChallengeGameOutcome::setNewBaseBonusGameOutcome(const Shared<NewBaseBonusGameOutcome>& outcome)
{
    newBaseBonusGameOutcome = outcome;
    for (const Shared<RoundPicks>& round : outcome->getRoundPicksAsList()) {
        rounds.push_back(
            makeShared<ModularChallengeGameOutcomeRound>(entriesOf(round->entries.value_or(List<Shared<BasePick>>{})),
                entriesOf(round->reveals.value_or(List<Shared<BasePick>>{}))));
    }
    initWinningGroups();
    initWinningPools();
}

// The index must be zero or more. One at or past the count gives null, as index 1 does on a pickem
// outcome with its one round, so test the result.
Shared<ModularChallengeGameOutcomeRound> ModularChallengeGameOutcome::getRound(int roundIndex) const
{
    if (roundIndex >= rounds.count()) {
        logWarning(formatText("ModularChallengeGameOutcome.getRound() - Trying to get round which is out of bounds! "
                              "roundIndex: {0}; rounds.Count: {1}; returning null!",
            roundIndex, rounds.count()));
        return nullptr;
    }
    return rounds[roundIndex];
}

List<Shared<JSON>> ModularChallengeGameOutcome::paytableGroups() const
{
    if (!pickemOutcome) {
        logWarning("pickemOutcome is null!");
        return {};
    }
    return pickemOutcome->paytableGroups;
}

// Without a pickem outcome this gives 1, which leaves a product unchanged, whereas multiplier()
// gives 0 and warns.
int ModularChallengeGameOutcome::initialMultiplier() const
{
    return pickemOutcome ? pickemOutcome->initialMultiplier : 1;
}

int ModularChallengeGameOutcome::multiplier() const
{
    if (!pickemOutcome) {
        logWarning("pickemOutcome is null!");
        return 0;
    }
    return pickemOutcome->multiplier;
}

int ModularChallengeGameOutcome::maxCardsPicked() const
{
    if (!pickemOutcome) {
        logWarning("pickemOutcome is null!");
        return 0;
    }
    return pickemOutcome->maxCardsPicked;
}

int64_t ModularChallengeGameOutcome::jackpotBaseValue() const
{
    return pickemOutcome ? ModularChallengeGameOutcomeEntry::rescaledToWager(pickemOutcome->jackpotBaseValue) : 0;
}

int64_t ModularChallengeGameOutcome::jackpotFinalValue() const
{
    if (!pickemOutcome) {
        logWarning("pickemOutcome is null!");
        return 0;
    }
    // Zero or less counts as no final value, and the highest credit value of the round at
    // outcomeIndex takes its place. That value is passed on as the round gives it, without
    // rescaling here.
    if (pickemOutcome->jackpotFinalValue <= 0) {
        const Shared<ModularChallengeGameOutcomeRound> round = getCurrentRound();
        return round ? round->getHighestPossibleCreditValue() : 0;
    }
    return ModularChallengeGameOutcomeEntry::rescaledToWager(pickemOutcome->jackpotFinalValue);
}

int64_t ModularChallengeGameOutcome::newBaseBonusAwardMultiplier() const
{
    return newBaseBonusGameOutcome ? newBaseBonusGameOutcome->awardMultiplier : -1;
}

std::optional<ModularChallengeGameOutcome::Entries> ModularChallengeGameOutcome::getAllWheelPaytableEntriesForRound(
    int roundNumber) const
{
    if (!wheelOutcome) {
        logWarning("ModularChallengeGameOutcome.getAllWheelPaytableEntriesForRound() - wheelOutcome is null!");
        return std::nullopt;
    }
    return entriesOf(wheelOutcome->getAllPaytableEntriesForRound(roundNumber));
}

// The amount already includes the wager, so do not multiply by it again. An unknown group gives 0,
// just like a group that pays nothing; getPickInfoForGroup() tells the two apart by returning
// null.
int64_t ModularChallengeGameOutcome::getCreditValueForGroup(const std::string& groupName) const
{
    if (const PickGroupInfo* group = pickGroups ? pickGroups->find(groupName) : nullptr)
        return group->credits;
    logWarning(formatText("Error, no group found in dictionary with key: {0} - returning 0 credit value", groupName));
    return 0;
}

// The result points into pickGroups, so it must not be kept beyond this outcome or across another
// setNewBaseBonusGameOutcome(), which rebuilds the map.
const ModularChallengeGameOutcome::PickGroupInfo* ModularChallengeGameOutcome::getPickInfoForGroup(
    const std::string& groupName) const
{
    const PickGroupInfo* group = pickGroups ? pickGroups->find(groupName) : nullptr;
    if (!group)
        logWarning(
            formatText("Error, no group found in dictionary with key: {0} - returning null pick info", groupName));
    return group;
}

const List<ModularChallengeGameOutcome::PickPoolInfo>* ModularChallengeGameOutcome::getPoolInfoForLadderTier(
    const std::string& poolKey, int horizontalIndex) const
{
    const PoolTiers* pool = pickPools ? pickPools->find(poolKey) : nullptr;
    if (!pool) {
        logError("ModularChallengeGameOutcome: No pick pool found for key: " + poolKey);
        return nullptr;
    }
    const List<PickPoolInfo>* tier = pool->find(horizontalIndex);
    if (!tier)
        logError(formatText("ModularChallengeGameOutcome: No pick pool tier found for level: {0}", horizontalIndex));
    return tier;
}

// verticalIndex is a position in the sorted tier, not a sortIndex: with sort_index 1, 2 and 4 in
// the pay table, position 2 is the item numbered 4. No such item gives 0, while an item without a
// multiplier gives -1.
int ModularChallengeGameOutcome::getMultiplierForPickPool(
    const std::string& poolKey, int horizontalIndex, int verticalIndex) const
{
    const List<PickPoolInfo>* tier = getPoolInfoForLadderTier(poolKey, horizontalIndex);
    if (!tier || !tier->hasIndex(verticalIndex)) {
        logError(
            formatText("ModularChallengeGameOutcome: No pick pool multiplier found for level: {0}", verticalIndex));
        return 0;
    }
    return (*tier)[verticalIndex].multiplier;
}

void ModularChallengeGameOutcome::initWinningGroups()
{
    pickGroups.emplace();
    const Shared<JSON> paytable = BonusGamePaytable::findPaytable(BonusGamePaytable::BASE_BONUS, payTableName);
    if (!paytable)
        return;
    // Read once, so the credits stay at the wager in force when the outcome was set. With
    // multipliers of 10 and 2, a group of 500 base credits gets 500 * 20 = 10000.
    const int64_t wager = GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
    for (const Shared<JSON>& group : paytable->getJsonArray("groups")) {
        PickGroupInfo info{.baseCredits = group->getLong("credits", 0),
            .hitsNeeded = group->getInt("hits_needed", -1),
            .gameOver = group->getBool("game_over", false)};
        info.credits = info.baseCredits * wager;
        pickGroups->set(group->getString("key_name"), info);
    }
}

void ModularChallengeGameOutcome::initWinningPools()
{
    pickPools.emplace();
    const Shared<JSON> paytable = BonusGamePaytable::findPaytable(BonusGamePaytable::BASE_BONUS, payTableName);
    if (!paytable) {
        logInfo("No pick pool infos found for paytable: " + payTableName);
        return;
    }
    for (const Shared<JSON>& pool : paytable->getJsonArray("pools")) {
        const std::string key = pool->getString("key_name");
        logInfo("Initializing a pool for key: " + key);
        PoolTiers tiers;
        for (const Shared<JSON>& item : pool->getJsonArray("items")) {
            // Shifts numbers that start at 1 to start at 0, so sort_index 3 becomes 2. A missing
            // index ends up as -1; for the horizontal one that is a tier of its own.
            const PickPoolInfo info{.sortIndex = item->getInt("sort_index", 0) - 1,
                .horizontalSortIndex = item->getInt("horizontal_sort_index", 0) - 1,
                .multiplier = item->getInt("multiplier", -1)};
            // The first item of a tier has to add its empty list, because the result of find() is
            // used straight away.
            if (!tiers.contains(info.horizontalSortIndex))
                tiers.set(info.horizontalSortIndex, {});
            tiers.find(info.horizontalSortIndex)->push_back(info);
        }
        // Lookups go by position, so each tier must be sorted before it is stored. Items with
        // equal sortIndex keep their pay table order.
        for (auto& [tier, items] : tiers) {
            std::stable_sort(items.begin(), items.end(),
                [](const PickPoolInfo& a, const PickPoolInfo& b) { return a.sortIndex < b.sortIndex; });
        }
        pickPools->set(key, std::move(tiers));
    }
}

} // namespace casino

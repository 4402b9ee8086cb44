/*
 * Runs a bonus made of rounds, each of which plays one of its variants at a time. init() matches
 * outcomes to variants and counts the picks; startGame() starts the first round. advanceRound()
 * and gotoRoundVariant() then move `roundIndex` and start the next, until endGame() tells the
 * presenter. Outcomes come from the spin or, if a caller handed any in, from the overrides alone,
 * so these must be added before init(). During setup a RoundWalk carries what was found from one
 * variant to the next.
 */
#include "bonus/modular/ModularChallengeGame.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ChallengeGameModule.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"

#include <typeinfo>

namespace casino {

REGISTER_COMPONENT(ModularChallengeGame, ChallengeGame);

void ModularChallengeGame::describe(Description<ModularChallengeGame>& type)
{
    type.field("pickingRounds", &ModularChallengeGame::pickingRounds);
}

void ModularChallengeGame::init()
{
    // The order matters: the pick counts read the variant and outcome that initRounds() settles,
    // and `_didInit` comes last because update() starts the screen once it is set.
    becomeInstance();
    roundIndex = 0;
    initRounds();
    initPicksRemainingCounts();
    _didInit = true;
}

bool ModularChallengeGame::hasFoundNothingToPlay() const
{
    // Outcomes handed in by the caller, as a portal's, are the caller's to judge. Otherwise a first round that found
    // no outcome in the spin, or one of no rounds at all, leaves a board that takes no pick and never ends.
    if (!_didInit || pickingRounds.empty() || !roundVariantOutcomeOverrides.empty())
        return false;
    const Ref<ModularChallengeGameVariant> first = pickingRounds[0].getCurrentVariant();
    return !first || !first->outcome || first->outcome->roundCount() == 0;
}

void ModularChallengeGame::startGame()
{
    // The base sets `_didStart`; without it, update() would start the round again on the next
    // frame.
    ChallengeGame::startGame();
    StartCoroutine(startRoundVariant());
}

// The position in the list is the variant's index, so outcomes must be added in variant order: two
// calls for round 0 serve its variants 0 and 1.
void ModularChallengeGame::addVariantOutcomeOverrideToListForRound(
    int round, Shared<ModularChallengeGameOutcome> variantOutcome)
{
    if (!roundVariantOutcomeOverrides.contains(round))
        roundVariantOutcomeOverrides.set(round, makeShared<Outcomes>());
    (*roundVariantOutcomeOverrides.find(round))->push_back(std::move(variantOutcome));
}

// The first list of a round stays. It is held, not copied, so outcomes added to the round later go
// into the caller's list too.
void ModularChallengeGame::addVariantOutcomeOverrideListForRound(int round, Shared<Outcomes> variantOutcomeList)
{
    if (roundVariantOutcomeOverrides.contains(round)) {
        logWarning("ModularChallengeGame.addRoundVariantOutcomeOverride() - Trying to add a list for a round that "
                   "already has a list!");
        return;
    }
    roundVariantOutcomeOverrides.set(round, std::move(variantOutcomeList));
}

// Null for an index out of range. The pointer leads into `pickingRounds`, so it must not be kept
// across a change to that list.
ModularChallengeGameRound* ModularChallengeGame::getRound(int targetRound)
{
    return targetRound >= 0 && targetRound < pickingRounds.count() ? &pickingRounds[targetRound] : nullptr;
}

// The name in the first entry of the outcome's first round, or an empty string if there is no such
// entry.
std::string ModularChallengeGame::firstBonusGameOf(const ModularChallengeGameOutcome& outcome)
{
    const Shared<ModularChallengeGameOutcomeRound> round = outcome.getRound(0);
    return round && round->entryCount() > 0 ? (*round->entries)[0]->bonusGame() : "";
}

void ModularChallengeGame::initRounds()
{
    // One walk serves all rounds, so an outcome found in round 0 can still name the games of later
    // rounds.
    RoundWalk walk{.spinOutcome = BonusGameManager::currentBonusGameOutcome};
    for (int round = 0; round < pickingRounds.count(); ++round) {
        int foundIndex = -1;
        walk.isRoundAbandoned = false;
        for (int variant = 0; variant < pickingRounds[round].roundVariants.count() && !walk.isRoundAbandoned; ++variant)
            initVariant(walk, round, variant, foundIndex);
        if (foundIndex == -1) {
            logInfo(formatText(
                "Could not find any outcome for round: {0} in slot outcome - skipping init of this round.", round));
        }
        // The last variant with an outcome wins: if variants 0 and 2 of a round both found one,
        // the round plays 2. With none it is -1, which startRoundVariant() takes as a round to
        // pass over.
        pickingRounds[round].variantIndex = foundIndex;
    }
    // Setup hides the variants, so a first round with a single variant is shown again here, before
    // the round starts.
    if (!pickingRounds.empty() && pickingRounds[0].roundVariants.count() == 1)
        pickingRounds[0].roundVariants[0]->sceneObject()->setActive(true);
}

void ModularChallengeGame::initVariant(RoundWalk& walk, int round, int variantIndex, int& foundIndex)
{
    ModularChallengeGameRound& gameRound = pickingRounds[round];
    const Ref<ModularChallengeGameVariant> variant = gameRound.roundVariants[variantIndex];
    // True as soon as any round has an override, so a round without one does not fall back to the
    // spin.
    const bool isOverridden = !roundVariantOutcomeOverrides.empty();
    Shared<SlotOutcome> source = walk.spinOutcome;
    std::string name = variant->getVariantGameName();

    if (!isOverridden) {
        // The name comes from the first outcome of the whole walk, not of this round, and is
        // stored in the variant.
        if (walk.firstOutcome && gameRound.initVariantsWithTheSameOutcome) {
            name = firstBonusGameOf(*walk.firstOutcome);
            variant->setVariantGameName(name);
        } else if (walk.lastOutcome && variant->variantNameIsWheelPickBonusGame) {
            // Looks back to the variant that loaded last, in this round or an earlier one. Here
            // the name serves only the search and is not stored.
            name = firstBonusGameOf(*walk.lastOutcome);
        } else if (name.empty()) {
            // May fill in `name` as well as return the source. A null source without an abandoned
            // round means that only this variant finds nothing.
            source = subOutcomeSource(walk, round, *variant, name);
            if (walk.isRoundAbandoned)
                return;
        }
    }

    Shared<SlotOutcome> found;
    if (!isOverridden && source)
        found = SlotOutcome::getBonusGameOutcome(source, name, true, false);
    if (found || isOverridden) {
        Shared<ModularChallengeGameOutcome> outcome;
        const Shared<Outcomes> list = roundVariantOutcomeOverrides.valueOr(round);
        // A list shorter than the round's variants leaves the remaining ones without an outcome.
        if (list && list->count() > variantIndex)
            outcome = (*list)[variantIndex];
        else if (found)
            outcome = makeShared<ModularChallengeGameOutcome>(found);
        if (!outcome) {
            logWarning(formatText("ModularChallengeGame.initRounds() - Failed to load variantOutcome for "
                                  "initRoundIndex = {0}; initVariantIndex = {1}; slotOutcome = {2}",
                round, variantIndex, found ? found->getBonusGame() : "null"));
        } else {
            // The first variant of the first round alone sets the starting multiplier, and it is 1
            // for anything but a pick'em outcome.
            if (round == 0 && variantIndex == 0)
                currentMultiplier = outcome->pickemOutcome ? outcome->initialMultiplier() : 1;
            // The variant weighs its own prizes while it sets up, so it is its round's current one meanwhile.
            gameRound.variantIndex = variantIndex;
            variant->init(outcome, round, this);
            walk.lastOutcome = outcome;
            if (!walk.firstOutcome)
                walk.firstOutcome = outcome;
            foundIndex = variantIndex;
        }
    }
    variant->sceneObject()->setActive(false);
}

// Finds where a variant without a name gets its outcome, and its name if the data give one. Each
// round is matched to one of the bonus outcome's suboutcomes, which are looked up once and kept in
// the walk.
Shared<SlotOutcome> ModularChallengeGame::subOutcomeSource(
    RoundWalk& walk, int round, ModularChallengeGameVariant& variant, std::string& name)
{
    // An outcome was already found by name, so unnamed variants go on searching the spin itself.
    if (!walk.subOutcomes && walk.firstOutcome)
        return walk.spinOutcome;
    if (!walk.subOutcomes) {
        const Shared<SlotGameData> data = SlotGameData::find(GameState::gameKey());
        Shared<SlotOutcome> bonusOutcome;
        // The machine's bonus games are tried in their listed order, and the first one present in
        // the spin is used.
        for (const std::string& bonusGame : data ? data->bonusGames : List<std::string>{}) {
            bonusOutcome = SlotOutcome::getBonusGameOutcome(walk.spinOutcome, bonusGame, true, false);
            if (bonusOutcome)
                break;
        }
        const List<Shared<JSON>> subOutcomes = bonusOutcome ? bonusOutcome->getJsonSubOutcomes() : List<Shared<JSON>>{};
        if (subOutcomes.empty()) {
            logWarning("No valid bonus game found. Rounds won't init properly");
            walk.isRoundAbandoned = true;
            return nullptr;
        }
        walk.subOutcomes = subOutcomes;
    }
    // More rounds than suboutcomes: with 2 suboutcomes, round 2 is given up and its other variants
    // are not tried.
    if (round >= walk.subOutcomes->count()) {
        walk.isRoundAbandoned = true;
        return nullptr;
    }
    // Only this variant is skipped here, as the round is not marked abandoned.
    if (!walk.subOutcomes->hasIndex(variant.roundIndex) || !(*walk.subOutcomes)[variant.roundIndex]) {
        logWarning(formatText("No suboutcome found for this round: {0}", round));
        return nullptr;
    }
    const Shared<JSON> subOutcome = (*walk.subOutcomes)[variant.roundIndex];
    const List<Shared<JSON>> outcomes = subOutcome->getJsonArray("outcomes");
    if (outcomes.empty()) {
        logWarning(formatText("No outcome information found for this round: {0}", round));
    } else if (const std::string bonusGame = outcomes[0]->getString("bonus_game"); !bonusGame.empty()) {
        name = bonusGame;
        variant.setVariantGameName(bonusGame);
    } else {
        logWarning("No variant name found in the suboutcome");
    }
    // Returned even if no name was read, in which case `name` is still empty.
    return makeShared<SlotOutcome>(subOutcome);
}

void ModularChallengeGame::initPicksRemainingCounts()
{
    for (int round = 0; round < pickingRounds.count(); ++round) {
        const auto variant = pickingRounds[round].getCurrentVariant().as<ModularPickingGameVariant>();
        if (!variant)
            continue;
        // A variant that resets its index reads its own outcome from the start; others read the
        // entry that matches the round's position in the game.
        const int outcomeIndex = variant->resetOutcomeIndex ? 0 : round;
        const std::optional<ModularChallengeGameOutcome::Entries> picks = variant->getPickOutcomeList(outcomeIndex);
        if (!picks) {
            logInfo(formatText("No actual picks from round: {0} with outcome index: {1}- ignoring", variant->roundIndex,
                outcomeIndex));
            continue;
        }
        realPicksTotal += picks->count();
        int promised = 0;
        for (const Shared<ModularChallengeGameOutcomeEntry>& entry : *picks) {
            // Extra picks and extra rounds both count as picks to come. Negative values are taken
            // as none, so they cannot lower the total.
            promised += std::max(0, entry->additonalPicks());
            promised += std::max(0, entry->extraRound());
        }
        picksToBeAdded += promised;
        // A board of a pick'em outcome tells how many picks it allows; one ended early by what a pick found plays
        // fewer, and its counter still counts down from what the board allows, or it would tell the ending ahead.
        const Shared<ModularChallengeGameOutcome>& outcome = variant->outcome;
        const int allowed = outcome && outcome->pickemOutcome ? outcome->pickemOutcome->maxCardsPicked : 0;
        // Promised picks are among the entries already, so they are taken off before comparing.
        // With 5 allowed and 4 entries, 1 of them promised, 5 - (4 - 1) leaves 2 beyond play, and
        // the total becomes 6.
        if (const int beyond = allowed - (picks->count() - promised); beyond > 0) {
            realPicksTotal += beyond;
            picksAllowedBeyondPlay[variant->roundIndex] = beyond;
        }
    }
}

// Takes the allowed but unplayed picks of a round off the counter. The entry is erased afterwards,
// so a second call for the same round changes nothing.
void ModularChallengeGame::forfeitPicksLeftInRound(int round)
{
    const auto beyond = picksAllowedBeyondPlay.find(round);
    if (beyond == picksAllowedBeyondPlay.end())
        return;
    // Read before the change below, so it holds the number shown until now. The other pick methods
    // keep the same order.
    previousPicks = getDisplayedPicksRemaining();
    picksForfeited += beyond->second;
    picksAllowedBeyondPlay.erase(beyond);
}

// Records the displayed number first, then counts the picks as made.
void ModularChallengeGame::consumePicks(int quantity)
{
    previousPicks = getDisplayedPicksRemaining();
    totalPicksMade += quantity;
}

// Has no wait of its own; as a routine it can be yielded on like the other steps of a round.
Routine ModularChallengeGame::increasePicks(int quantity)
{
    previousPicks = getDisplayedPicksRemaining();
    picksAdded += quantity;
    co_return;
}

Routine ModularChallengeGame::startRoundVariant()
{
    ModularChallengeGameRound* round = getCurrentRound();
    // No outcome was found for this round, so the game moves on without showing it.
    if (round->variantIndex == -1) {
        advanceRound();
        co_return;
    }
    const Ref<ModularChallengeGameVariant> variant = round->getCurrentVariant();
    if (!variant) {
        logError("ModularChallengeGame got null variant on attempting to start, ending game!");
        endGame();
        co_return;
    }
    co_yield StartCoroutine(variant->roundStart());
}

// Tells ahead whether advanceRound() would end the game, without moving `roundIndex`. In a game of
// 3 rounds it is true at index 2 whatever the outcomes hold.
bool ModularChallengeGame::willAdvanceRoundEndGame()
{
    if (roundIndex >= pickingRounds.count() - 1)
        return true;
    ModularChallengeGameRound* next = getRound(roundIndex + 1);
    if (!next || !next->getCurrentVariant())
        return true;
    const Ref<ModularChallengeGameVariant> variant = next->getCurrentVariant();
    if (!variant->outcome)
        return true;
    // Asking has a side effect: the next variant's outcome is pointed at the round it would play.
    // advanceRound() sets the same value, since it has raised `roundIndex` by then.
    variant->outcome->outcomeIndex = variant->resetOutcomeIndex ? 0 : roundIndex + 1;
    return next->variantIndex < 0 || variant->outcome->outcomeIndex >= variant->outcome->roundCount()
        || !variant->outcome->getCurrentRound();
}

// Goes exactly one round further. If that round has no variant, or its outcome has no round left
// to play, the game ends and later rounds are not tried.
void ModularChallengeGame::advanceRound()
{
    if (roundIndex < pickingRounds.count() - 1) {
        // Taken before `roundIndex` moves, because the new round's modules may copy from this
        // variant's modules.
        const Ref<ModularChallengeGameVariant> previous = getCurrentRound()->getCurrentVariant();
        ++roundIndex;
        const Ref<ModularChallengeGameVariant> variant = getCurrentRound()->getCurrentVariant();
        if (variant) {
            for (int i = 0; i < variant->cachedAttachedModules.count(); ++i) {
                const Ref<ChallengeGameModule> module = variant->cachedAttachedModules[i];
                // Copying is done before the round starts, so a module has its carried-over data
                // by the time its round start runs.
                if (!module->needsToExecuteCopyDataFromModulesOfPrevRound())
                    continue;
                List<Ref<ChallengeGameModule>> sameType;
                for (const Ref<ChallengeGameModule>& other :
                    previous ? previous->cachedAttachedModules : List<Ref<ChallengeGameModule>>{}) {
                    // typeid on a reference to a polymorphic object gives its actual class, so a
                    // module of a derived type does not match one of its base. The list may end up
                    // empty.
                    const ChallengeGameModule& a = *other;
                    const ChallengeGameModule& b = *module;
                    if (typeid(a) == typeid(b))
                        sameType.push_back(other);
                }
                module->executeCopyDataFromModulesOfPrevRound(sameType);
            }
            variant->outcome->outcomeIndex = variant->resetOutcomeIndex ? 0 : roundIndex;
            ModularChallengeGameRound* round = getCurrentRound();
            if (round->variantIndex >= 0 && variant->outcome
                && variant->outcome->outcomeIndex < variant->outcome->roundCount()) {
                // Started but not waited for, as this is no routine itself; the return keeps it
                // from reaching endGame().
                StartCoroutine(startRoundVariant());
                return;
            }
        }
    }
    endGame();
}

Routine ModularChallengeGame::endCurrentRoundVariant()
{
    const Ref<ModularChallengeGameVariant> variant = getCurrentRound()->getCurrentVariant();
    if (!variant) {
        logError("ModularChallengeGame got null variant on attempting to end round, ending game!");
        endGame();
        co_return;
    }
    co_yield StartCoroutine(variant->roundEnd());
}

// Jumps to any round and variant, forward or back. The current round ends first, while
// `roundIndex` still points at it.
Routine ModularChallengeGame::gotoRoundVariant(int targetRound, int targetVariant)
{
    co_yield StartCoroutine(endCurrentRoundVariant());
    roundIndex = targetRound;
    ModularChallengeGameRound* round = getRound(targetRound);
    if (!round) {
        logError(formatText("gotoRoundVariant roundIndex: {0} not found!", targetRound));
        endGame();
        co_return;
    }
    // Replaces the variant that setup chose for the round, so the caller decides which one plays.
    round->variantIndex = targetVariant;
    co_yield StartCoroutine(startRoundVariant());
}

void ModularChallengeGame::endGame()
{
    // The overrides serve one game only; if they stayed, the next init() would use them instead of
    // the new spin's outcome.
    roundVariantOutcomeOverrides.clear();
    if (const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance())
        presenter->gameEnded();
}

} // namespace casino

/*
 * Answers questions about one pick, whichever of the three kinds it is. Each constructor fills one
 * of three pointers; fields common to all kinds are read through corePickData(), the others from
 * the pointer of their kind, with a fallback in most cases when it is null. Credits and the
 * jackpot test also depend on the bonus manager and on the current variant of the running game, so
 * the same entry can answer differently as play goes on.
 */
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameRound.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "bonus/outcomes/BasePick.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/outcomes/WheelPick.h"
#include "platform/base/Strings.h"

namespace casino {

ModularChallengeGameOutcomeEntry::ModularChallengeGameOutcomeEntry(Shared<PickemPick> pick)
    : pickemPick(std::move(pick))
{
}

ModularChallengeGameOutcomeEntry::ModularChallengeGameOutcomeEntry(Shared<WheelPick> pick)
    : wheelPick(std::move(pick))
{
}

ModularChallengeGameOutcomeEntry::ModularChallengeGameOutcomeEntry(Shared<BasePick> pick)
    : newBaseBonusGamePick(std::move(pick))
{
}

// An override of -1 means none and leaves the value as it is. Otherwise the wager is divided out
// and the override put in: with a wager of 20 and an override of 50, 1000 becomes 1000 / 20 * 50 =
// 2500. The integer division comes first, so it is exact for multiples of the wager.
int64_t ModularChallengeGameOutcomeEntry::rescaledToWager(int64_t value)
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    if (!manager || manager->betMultiplierOverride == -1)
        return value;
    const int64_t wager = GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
    return value / wager * manager->betMultiplierOverride;
}

int ModularChallengeGameOutcomeEntry::compareOutcomeCreditValues(
    const Shared<ModularChallengeGameOutcomeEntry>& a, const Shared<ModularChallengeGameOutcomeEntry>& b)
{
    return a->credits() < b->credits() ? -1 : 1;
}

// Puts the larger number first, the reverse of the credit comparison. Both entries need extra data
// that starts with a number, since std::stoll throws on other text, including the empty string of
// an entry without a wheel pick.
int ModularChallengeGameOutcomeEntry::compareWheelExtraData(
    const Shared<ModularChallengeGameOutcomeEntry>& a, const Shared<ModularChallengeGameOutcomeEntry>& b)
{
    return std::stoll(a->wheelExtraData()) > std::stoll(b->wheelExtraData()) ? -1 : 1;
}

CorePickData* ModularChallengeGameOutcomeEntry::corePickData() const
{
    if (pickemPick)
        return pickemPick.get();
    if (wheelPick)
        return wheelPick.get();
    return newBaseBonusGamePick ? newBaseBonusGamePick.get() : nullptr;
}

// Warns when no pick is set; additonalPicks() uses corePickData() directly and so stays silent.
CorePickData* ModularChallengeGameOutcomeEntry::checkedCore() const
{
    CorePickData* core = corePickData();
    if (!core)
        logWarning("No CorePickData to grab from, this means no Pick variable is set!");
    return core;
}

// Rescales first, then applies the current multiplier if the variant asks for it: 1000 rescaled to
// 2500 gives 7500 at a multiplier of 3. Without a running modular game, round or variant, the
// value comes back without that multiplier.
int64_t ModularChallengeGameOutcomeEntry::credits() const
{
    const CorePickData* core = checkedCore();
    if (!core)
        return 0;
    int64_t value = core->credits;
    if (const Held<BonusGameManager> manager = BonusGameManager::instance();
        manager && manager->betMultiplierOverride != -1) {
        // Reading credits under an override has this side effect on the presenter, and nothing in
        // this method turns the flag back on.
        if (BonusGamePresenter::instance())
            BonusGamePresenter::instance()->useMultiplier = false;
        value = rescaledToWager(value);
    }
    const auto game = ChallengeGame::instance().as<ModularChallengeGame>();
    if (!game) {
        logWarning("ModularChallengeGame returned null while attempting to return credits!");
        return value;
    }
    ModularChallengeGameRound* round = game->getCurrentRound();
    if (!round) {
        logWarning("ModularChallengeGameRound returned null while attempting to return credits!");
        return value;
    }
    const Ref<ModularChallengeGameVariant> variant = round->getCurrentVariant();
    if (!variant) {
        logWarning("ModularChallengeGameVariant returned null while attempting to return credits!");
        return value;
    }
    return variant->useMultipliedCreditValues ? value * BonusGameManager::instance()->currentMultiplier : value;
}

// The pick's own figure, with neither the override nor the variant's multiplier applied.
int64_t ModularChallengeGameOutcomeEntry::baseCredits() const
{
    const CorePickData* core = checkedCore();
    return core ? core->baseCredits : 0;
}

int ModularChallengeGameOutcomeEntry::multiplier() const
{
    const CorePickData* core = checkedCore();
    return core ? core->multiplier : 0;
}

std::string ModularChallengeGameOutcomeEntry::bonusGame() const
{
    const CorePickData* core = checkedCore();
    return core ? core->bonusGame : "";
}

std::string ModularChallengeGameOutcomeEntry::pick() const
{
    const CorePickData* core = checkedCore();
    return core ? core->pick : "";
}

bool ModularChallengeGameOutcomeEntry::isBad() const
{
    return toUpper(pick()) == "BAD";
}

bool ModularChallengeGameOutcomeEntry::isJackpot() const
{
    if (!pickemPick) {
        const CorePickData* core = checkedCore();
        return core && core->isJackpot;
    }
    // The flag alone is enough. Without it, a pickem pick still counts when its credits equal the
    // final jackpot of the variant now being played, so the answer holds for the current round and
    // not for the pick alone.
    if (pickemPick->isJackpot)
        return true;
    const auto game = ChallengeGame::instance().as<ModularChallengeGame>();
    ModularChallengeGameRound* round = game ? game->getCurrentRound() : nullptr;
    if (!round)
        return false;
    return credits() == round->getCurrentVariant()->outcome->jackpotFinalValue();
}

int64_t ModularChallengeGameOutcomeEntry::jackpotIncrease() const
{
    return pickemPick ? rescaledToWager(pickemPick->jackpotIncrease) : 0;
}

// A wheel pick ends the game exactly when it cannot continue. For the other kinds the game-over
// flag gives way to an advance: a flagged pickem pick that names a bonus game does not end the
// game.
bool ModularChallengeGameOutcomeEntry::isGameOver() const
{
    if (wheelPick)
        return !wheelPick->canContinue;
    const CorePickData* core = checkedCore();
    return core && core->isGameOver && !canAdvance();
}

int ModularChallengeGameOutcomeEntry::additonalPicks() const
{
    const CorePickData* core = corePickData();
    return core ? core->additionalPicks : 0;
}

int ModularChallengeGameOutcomeEntry::extraRound() const
{
    return wheelPick ? wheelPick->extraRound : 0;
}

bool ModularChallengeGameOutcomeEntry::canAdvance() const
{
    if (pickemPick)
        return pickemCanAdvance();
    if (wheelPick)
        return wheelPick->canContinue;
    return newBaseBonusGamePick && newBaseBonusGamePick->canAdvance;
}

bool ModularChallengeGameOutcomeEntry::newBaseBonusGamecanAdvance() const
{
    return newBaseBonusGamePick && newBaseBonusGamePick->canAdvance;
}

// For a pickem pick, naming a bonus game is what marks an advance; there is no separate flag to
// read.
bool ModularChallengeGameOutcomeEntry::pickemCanAdvance() const
{
    return pickemPick && !pickemPick->bonusGame.empty();
}

bool ModularChallengeGameOutcomeEntry::isCollectAll() const
{
    return pickemPickIsCollectAll() || wheelPickIsWinAll();
}

bool ModularChallengeGameOutcomeEntry::pickemPickIsCollectAll() const
{
    return pickemPick && pickemPick->isCollectAll;
}

// The slice landed on wins all when it pays as much as the others together: 600 beside slices of
// 100, 200 and 300. It is left out of the sum by its winID. Both sides use the picks' own credits,
// so an override does not affect the test.
bool ModularChallengeGameOutcomeEntry::wheelPickIsWinAll() const
{
    if (!wheelPick)
        return false;
    int64_t others = 0;
    for (const Shared<WheelPick>& slice : wheelPick->wins) {
        if (slice->winIndex != wheelPick->winID)
            others += slice->credits;
    }
    return wheelPick->credits == others;
}

std::string ModularChallengeGameOutcomeEntry::groupId() const
{
    if (pickemPick)
        return pickemPick->groupId;
    return newBaseBonusGamePickGroupId();
}

std::string ModularChallengeGameOutcomeEntry::newBaseBonusGamePickGroupId() const
{
    return newBaseBonusGamePick ? newBaseBonusGamePick->groupId : "";
}

std::string ModularChallengeGameOutcomeEntry::pickemGroupId() const
{
    return pickemPick ? pickemPick->groupId : "";
}

std::string ModularChallengeGameOutcomeEntry::pickemBonusGame() const
{
    return pickemPick ? pickemPick->bonusGame : "";
}

// Call this and the two shifts below only on an entry made from a BasePick, as they read it
// directly and have no fallback.
std::string ModularChallengeGameOutcomeEntry::poolKey() const
{
    return newBaseBonusGamePick->poolKeyName;
}

int ModularChallengeGameOutcomeEntry::horizontalShift() const
{
    return newBaseBonusGamePick->horizontalShift;
}

int ModularChallengeGameOutcomeEntry::verticalShift() const
{
    return newBaseBonusGamePick->verticalShift;
}

std::string ModularChallengeGameOutcomeEntry::wheelExtraData() const
{
    return wheelPick ? wheelPick->extraData : "";
}

bool ModularChallengeGameOutcomeEntry::wheelCanContinue() const
{
    return wheelPick && wheelPick->canContinue;
}

// The fallback is -1 here but 0 in winID(), so on an entry without a wheel pick the two do not
// match.
int ModularChallengeGameOutcomeEntry::wheelWinIndex() const
{
    return wheelPick ? wheelPick->winIndex : -1;
}

int64_t ModularChallengeGameOutcomeEntry::winID() const
{
    return wheelPick ? wheelPick->winID : 0;
}

} // namespace casino

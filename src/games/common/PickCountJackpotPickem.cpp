/*
 * Steers a picking game by currentStage: stage 0 goes to the count hooks, later stages to the
 * value hooks. pickCountFromTheBack takes the next wheel entry and lets readValueRound turn it
 * into pickemOutcome, whose number of entries is the count shown; valuePickThenLeftovers then uses
 * up those entries one pick at a time. pickCountList must hold the possible counts before the
 * count pick, since the unpicked objects draw from it.
 */
#include "games/common/PickCountJackpotPickem.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/collections/CommonDataStructures.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(PickCountJackpotPickem, PickingGame<WheelOutcome>);

const List<int> PickCountJackpotPickem::POSSIBLE_PICK_COUNTS = {8, 9, 10};

namespace {

constexpr float TIME_BETWEEN_REVEALS = 0.35f;
constexpr float TIME_AFTER_REVEALS = 2.0f;
constexpr float MUSIC_FADE_OUT = 2;

} // namespace

void PickCountJackpotPickem::describe(Description<PickCountJackpotPickem>&) {}

Routine PickCountJackpotPickem::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    inputEnabled = false;
    // Waiting for the inner routine keeps input off until the whole pick has played, not just
    // until it has started.
    if (currentStage == 0)
        co_yield StartCoroutine(countButtonPressedCoroutine(button));
    else
        co_yield StartCoroutine(valueButtonPressedCoroutine(button));
    inputEnabled = true;
}

Routine PickCountJackpotPickem::pickMeAnimCallback()
{
    if (currentStage == 0)
        co_yield StartCoroutine(countPickMeAnimCallback());
    else
        co_yield StartCoroutine(valuesPickMeAnimCallback());
}

Routine PickCountJackpotPickem::pickMeOnRandom(std::string state, std::string sound, float seconds)
{
    const Shared<PickGameButtonData> pick = getRandomPickMe();
    if (!pick)
        co_return;
    if (pick->animator)
        pick->animator->play(state);
    Audio::play(sound);
    co_yield RuxoWaitForSeconds(seconds);
}

void PickCountJackpotPickem::readValueRound(
    const WheelPick& entry, const std::string& code, const Ref<Label>& jackpotLabel)
{
    const Shared<SlotOutcome> values =
        SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, entry.bonusGame, true, false);
    if (!values) {
        logError(sceneObject()->name() + " - the count names the pick'em \"" + entry.bonusGame
            + "\", which the bonus's outcome does not hold.");
        // An empty outcome instead of null, because pickCountFromTheBack asks for its entry count
        // straight after this call.
        pickemOutcome = makeShared<PickemOutcome>();
        return;
    }
    pickemOutcome = makeShared<PickemOutcome>(values);
    // Of two groups of the code, the later one's credits count.
    for (const Shared<JSON>& group : pickemOutcome->paytableGroups) {
        if (group->getString("group_code") != code)
            continue;
        // A group with 1000 credits, at multipliers of 5 and 2, gives 10000. jackpotAmount keeps
        // that figure, while the label shows what BonusGamePresenter::paidFor makes of it. If no
        // group has the code, both stay as they were.
        jackpotAmount = group->getLong("credits") * GameState::baseWagerMultiplier()
            * GameState::bonusGameMultiplierForLockedWagers();
        if (jackpotLabel)
            jackpotLabel->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(jackpotAmount), true));
    }
}

List<int> PickCountJackpotPickem::shuffledCounts()
{
    // Shuffles a copy, as the shared list is constant.
    List<int> counts = POSSIBLE_PICK_COUNTS;
    CommonDataStructures::shuffleList(counts);
    return counts;
}

void PickCountJackpotPickem::removeWonCount(List<int>& counts, int count)
{
    counts.remove(count);
}

int PickCountJackpotPickem::takeCountNotWon(List<int>& counts, bool fromBack)
{
    if (counts.empty())
        return 0;
    // With 8 won and 9, 10 left in that order, taking from the back gives 10, then 9, then 0.
    return counts.takeAt(fromBack ? counts.count() - 1 : 0);
}

Routine PickCountJackpotPickem::pickCountFromTheBack(
    Ref<SceneObject> button, std::string jackpotGroup, Ref<Label> jackpotLabel, Ref<Label> countLabel)
{
    const Shared<WheelPick> entry = outcome ? outcome->getNextEntry() : nullptr;
    if (!entry) {
        logError(sceneObject()->name() + " - the count pick has no entry in the outcome, so the bonus ends.");
        BonusGamePresenter::instance()->gameEnded();
        co_return;
    }
    readValueRound(*entry, jackpotGroup, jackpotLabel);
    // No entry has been taken yet, so this is the full number of picks.
    const int count = pickemOutcome->entryCount();
    co_yield StartCoroutine(revealCountObject(button, count, true));
    // The won count must go before the loop below, or an unpicked object could show it as a count
    // not won.
    removeWonCount(pickCountList, count);
    PickGameButtonData::setLabelText(countLabel, CommonText::formatNumber(count));

    // A tap here skips only these reveals; the value stage's own reveal starts afresh.
    revealWait->reset();
    while (const Ref<SceneObject> other = grabNextButtonAndRemoveIt()) {
        // Not waited for, so the skippable wait alone sets the pace and a reveal may still be
        // playing when the next starts.
        StartCoroutine(revealCountObject(other, takeCountNotWon(pickCountList, true), false));
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    co_yield RuxoWaitForSeconds(TIME_AFTER_REVEALS);
    Audio::switchMusicKeyImmediate(Audio::soundMap(DEFAULT_BG_MUSIC_KEY), MUSIC_FADE_OUT);
    continueToNextStage(false);
}

Routine PickCountJackpotPickem::valuePickThenLeftovers(Ref<SceneObject> button, Ref<Label> countLabel)
{
    const Shared<PickemPick> entry = pickemOutcome->getNextEntry();
    // Read after the entry is taken, so the label shows the picks still to come: 7 after the first
    // of 8.
    PickGameButtonData::setLabelText(countLabel, CommonText::formatNumber(pickemOutcome->entryCount()));
    co_yield StartCoroutine(revealValueObject(button, entry, true));
    // While entries remain the player picks again; only the last pick goes on to open the objects
    // left over.
    if (pickemOutcome->entryCount() > 0)
        co_return;

    revealWait->reset();
    while (getNumPickMes() > 0) {
        const Shared<PickemPick> reveal = pickemOutcome->getNextReveal();
        StartCoroutine(revealValueObject(grabNextButtonAndRemoveIt(), reveal, false));
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    co_yield RuxoWaitForSeconds(TIME_AFTER_REVEALS);
}

} // namespace casino

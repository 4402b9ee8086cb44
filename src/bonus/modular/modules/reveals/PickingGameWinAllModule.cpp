/*
 * Plays credit picks, win-all picks and a disguised multiplier pick. In PickingGameWinAllModule a
 * credit pick is rolled up during its click, while a collect-all pick stores its entry and item
 * for later. That stored winAllPick is what asks for the round-end step, which adds up the
 * leftovers it can claim, writes the amount taken on the stored item and rolls it up. The
 * multiplier module keeps no state between calls and works from the presenter's current payout. In
 * both modules the rollup animator is switched on before a count and back to idle after it.
 */
#include "bonus/modular/modules/reveals/PickingGameWinAllModule.h"
#include "bonus/modular/modules/reveals/PickingGameSwitchFakeCreditsToMultiplierModule.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "bonus/modular/modules/PickingGameTrails.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(PickingGameWinAllModule, PickingGameRevealModule);
REGISTER_COMPONENT(PickingGameSwitchFakeCreditsToMultiplierModule, PickingGameRevealModule);

using CreditType = PickingGameCreditPickItem::CreditsPickItemType;

namespace {

// Callers test the result before use, since an item need not carry a default credit component.
Ref<PickingGameCreditPickItem> creditItemOf(const Ref<PickingGameBasePickItem>& item)
{
    return PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(item->sceneObject(), CreditType::Default);
}

// Both labels get the same text, so it reads the same whether the item turns over as a pick or as
// a gray leftover.
void setCreditLabelsText(const Ref<PickingGameCreditPickItem>& item, const std::string& text)
{
    for (const Ref<LabelWrapperComponent>& label : {item->creditLabel, item->grayCreditLabel}) {
        if (label)
            label->setText(text);
    }
}

/// For a pick whose worth no figure of its own tells.
void clearCreditLabels(const Ref<PickingGameCreditPickItem>& item)
{
    setCreditLabelsText(item, "");
}

// An empty key stands for no sound, so a sound can be switched off by clearing its field.
void playMapped(const std::string& key, float delay = 0)
{
    if (!key.empty())
        Audio::playWithDelay(Audio::soundMap(key), delay);
}

// The animator is optional; without one the rollup still runs, just with no animation around it.
void playOn(const Ref<Animator>& animator, const std::string& state)
{
    if (animator)
        animator->play(state);
}

} // namespace

void PickingGameWinAllModule::describe(Description<PickingGameWinAllModule>& type)
{
    using M = PickingGameWinAllModule;
    type.field("winAllAnimationInformationOnReveal", &M::winAllAnimationInformationOnReveal)
        .field("WIN_ALL_ANIMATION_NAME", &M::WIN_ALL_ANIMATION_NAME)
        .field("WIN_ALL_GRAY_ANIMATION_NAME", &M::WIN_ALL_GRAY_ANIMATION_NAME)
        .field("WIN_ALL_REVEAL_AUDIO", &M::WIN_ALL_REVEAL_AUDIO)
        .field("WIN_ALL_AUDIO", &M::WIN_ALL_AUDIO)
        .field("WIN_ALL_VO_AUDIO", &M::WIN_ALL_VO_AUDIO)
        .field("WIN_ALL_REVEAL_DELAY", &M::WIN_ALL_REVEAL_DELAY)
        .field("REVEAL_ANIMATION_NAME", &M::REVEAL_ANIMATION_NAME)
        .field("REVEAL_GRAY_ANIMATION_NAME", &M::REVEAL_GRAY_ANIMATION_NAME)
        .field("CREDITS_PICK_AUDIO", &M::CREDITS_PICK_AUDIO)
        .field("REVEAL_AUDIO", &M::REVEAL_AUDIO)
        .field("REVEAL_VO_AUDIO", &M::REVEAL_VO_AUDIO)
        .field("REVEAL_VO_DELAY", &M::REVEAL_VO_DELAY)
        .field("REVEAL_LEFTOVER_AUDIO", &M::REVEAL_LEFTOVER_AUDIO)
        .field("PRE_ROLLUP_WAIT", &M::PRE_ROLLUP_WAIT)
        .field("rollupAnimator", &M::rollupAnimator)
        .field("ROLLUP_ANIMATION_NAME", &M::ROLLUP_ANIMATION_NAME)
        .field("ROLLUP_ANIMATION_IDLE", &M::ROLLUP_ANIMATION_IDLE)
        .field("playSparkleTrailToWinboxBeforeRollup", &M::playSparkleTrailToWinboxBeforeRollup);
}

bool PickingGameWinAllModule::shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    if (!pickData)
        return false;
    // Collect-all is accepted whatever its credits. A plain credit entry must have nothing else
    // attached: 500 credits alone are taken here, but 500 credits with 1 additional pick, a group
    // id or a game over are not.
    return pickData->isCollectAll()
        || (pickData->credits() > 0 && pickData->pickemGroupId().empty() && pickData->additonalPicks() == 0
            && !pickData->isGameOver());
}

Routine PickingGameWinAllModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    if (entry->isCollectAll()) {
        playMapped(WIN_ALL_AUDIO);
        playMapped(WIN_ALL_REVEAL_AUDIO);
        // REVEAL_VO_DELAY serves both kinds of pick; WIN_ALL_REVEAL_DELAY is not a sound delay but
        // the pause that closes executeOnRevealRoundEnd.
        playMapped(WIN_ALL_VO_AUDIO, REVEAL_VO_DELAY);
        pickItem->REVEAL_ANIMATION = WIN_ALL_ANIMATION_NAME;
        // A set winAllPick makes needsToExecuteOnRevealRoundEnd true, and the item is kept so that
        // its label can be given the amount taken there.
        winAllPick = entry;
        winAllItem = pickItem;
        co_yield StartCoroutine(
            AnimationListController::playListOfAnimationInformation(winAllAnimationInformationOnReveal));
    } else {
        playMapped(REVEAL_AUDIO);
        playMapped(CREDITS_PICK_AUDIO);
        playMapped(REVEAL_VO_AUDIO, REVEAL_VO_DELAY);
        pickItem->REVEAL_ANIMATION = REVEAL_ANIMATION_NAME;
    }
    if (const Ref<PickingGameCreditPickItem> credits = creditItemOf(pickItem)) {
        // A win-all pick without credits of its own takes the prizes left, which the round's end adds up: until
        // then it shows no figure rather than a 0 that it does not pay.
        if (entry->isCollectAll() && entry->credits() == 0)
            clearCreditLabels(credits);
        else
            credits->setCreditLabels(entry->credits());
    }
    co_yield StartCoroutine(executeBasicOnRevealPick(pickItem));
    // The animator's transform is the trail's target, so the flag alone is not enough. A win-all
    // pick flies its trail too, although its count comes later.
    if (playSparkleTrailToWinboxBeforeRollup && rollupAnimator)
        co_yield StartCoroutine(PickingGameTrails::fly(pickItem->sceneObject(), PickingGameTrails::Type::Default,
            rollupAnimator->transform(), roundVariantParent->transform()));
    // The win-all pick is counted in executeOnRevealRoundEnd, once the leftovers have been added
    // up; a rollup here as well would count its own credits twice.
    if (winAllPick)
        co_return;
    playOn(rollupAnimator, ROLLUP_ANIMATION_NAME);
    co_yield StartCoroutine(rollupCredits(entry->credits(), true));
    playOn(rollupAnimator, ROLLUP_ANIMATION_IDLE);
}

Routine PickingGameWinAllModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentLeftoverOutcome();
    const Ref<PickingGameCreditPickItem> credits = creditItemOf(leftover);
    // A win-all leftover sets its gray animation on the item itself, so it needs no credit
    // component for that. Without an entry, a credit item still gets the plain gray credit
    // animation.
    if (entry && entry->isCollectAll())
        leftover->REVEAL_ANIMATION_GRAY = WIN_ALL_GRAY_ANIMATION_NAME;
    else if (credits)
        credits->setREVEAL_ANIMATION_GRAY(REVEAL_GRAY_ANIMATION_NAME);
    if (entry) {
        if (credits && entry->isCollectAll() && entry->credits() == 0)
            clearCreditLabels(credits);
        else if (credits)
            credits->setCreditLabels(entry->credits());
        else
            logError("PickingGameWinAllModule.executeOnRevealLeftover() - leftover item didn't have an attached "
                     "PickingGameCreditPickItem!");
    }
    playMapped(REVEAL_LEFTOVER_AUDIO);
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealLeftover(leftover));
}

// Items and entries are walked in step: a pass either steps over the current entry with
// advanceLeftover or uses it up with consumeCurrentLeftoverOutcome, never both. There is no wait
// inside the loop, so the claimed leftovers start turning over together.
Routine PickingGameWinAllModule::executeOnRevealRoundEnd(List<Ref<PickingGameBasePickItem>> leftovers)
{
    List<Shared<RuxoCoroutine>> reveals;
    for (int i = 0; i < leftovers.count(); ++i) {
        const Ref<PickingGameBasePickItem> item = leftovers[i];
        const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentLeftoverOutcome();
        const Ref<PickingGameCreditPickItem> credits = creditItemOf(item);
        // A leftover that another module claims, as a double, pays nothing here and is revealed as what it is by
        // that module's own leftover flow afterwards; shown as a credit it would read "0".
        if (!entry || entry->isGameOver() || !credits || !shouldHandleOutcomeEntry(entry)) {
            // The entry is stepped over, not consumed, so it remains for the leftover flow after
            // resetLeftover.
            pickingVariantParent->advanceLeftover();
            continue;
        }
        // These prizes are won, so the leftover reveal plays the full credit animation in place of
        // the gray one.
        item->REVEAL_ANIMATION_GRAY = REVEAL_ANIMATION_NAME;
        // Leftovers of 100 and 250 beside a double give 350; the double is skipped above.
        winAllCredits += entry->credits();
        credits->setCreditLabels(entry->credits());
        playMapped(pickingVariantParent->revealAudioKey());
        reveals.push_back(item->StartCoroutine(item->revealLeftover(entry)));
        // Marking the item and consuming its entry go together, so that the items and entries
        // still left keep matching.
        item->isRevealed = true;
        pickingVariantParent->consumeCurrentLeftoverOutcome();
    }
    pickingVariantParent->resetLeftover();
    // Credits on the win-all pick itself replace the sum and are not added to it: with 350 left on
    // the board, a pick of 0 takes 350 and a pick of 1000 takes 1000. winAllPick must be set here,
    // which is what needsToExecuteOnRevealRoundEnd tests.
    const int64_t taken = winAllPick->credits() != 0 ? winAllPick->credits() : winAllCredits;
    if (const Ref<PickingGameCreditPickItem> credits = winAllItem ? creditItemOf(winAllItem) : nullptr)
        credits->setCreditLabels(taken);
    co_yield RuxoWaitForSeconds(PRE_ROLLUP_WAIT);
    playOn(rollupAnimator, ROLLUP_ANIMATION_NAME);
    co_yield StartCoroutine(rollupCredits(taken, true));
    playOn(rollupAnimator, ROLLUP_ANIMATION_IDLE);
    co_yield RuxoWaitForSeconds(WIN_ALL_REVEAL_DELAY);
}

void PickingGameSwitchFakeCreditsToMultiplierModule::describe(
    Description<PickingGameSwitchFakeCreditsToMultiplierModule>& type)
{
    using M = PickingGameSwitchFakeCreditsToMultiplierModule;
    type.field("FAKE_CREDITS_AMOUNT", &M::FAKE_CREDITS_AMOUNT)
        .field("REVEAL_FAKE_CREDITS_ANIMATION_NAME", &M::REVEAL_FAKE_CREDITS_ANIMATION_NAME)
        .field("REVEAL_FAKE_CREDITS_AUDIO", &M::REVEAL_FAKE_CREDITS_AUDIO)
        .field("REVEAL_FAKE_CREDITS_VO_AUDIO", &M::REVEAL_FAKE_CREDITS_VO_AUDIO)
        .field("REVEAL_FAKE_CREDITS_VO_DELAY", &M::REVEAL_FAKE_CREDITS_VO_DELAY)
        .field("TIME_TO_DELAY_BETWEEN_REVEALS", &M::TIME_TO_DELAY_BETWEEN_REVEALS)
        .field("REVEAL_MULTIPLIER_ANIMATION_NAME", &M::REVEAL_MULTIPLIER_ANIMATION_NAME)
        .field("REVEAL_GRAY_MULTIPLIER_ANIMATION_NAME", &M::REVEAL_GRAY_MULTIPLIER_ANIMATION_NAME)
        .field("REVEAL_MULTIPLIER_AUDIO", &M::REVEAL_MULTIPLIER_AUDIO)
        .field("REVEAL_MULTIPLIER_VO_AUDIO", &M::REVEAL_MULTIPLIER_VO_AUDIO)
        .field("REVEAL_MULTIPLIER_VO_DELAY", &M::REVEAL_MULTIPLIER_VO_DELAY)
        .field("REVEAL_LEFTOVER_AUDIO", &M::REVEAL_LEFTOVER_AUDIO)
        .field("rollupAnimator", &M::rollupAnimator)
        .field("ROLLUP_ANIMATION_NAME", &M::ROLLUP_ANIMATION_NAME)
        .field("ROLLUP_ANIMATION_IDLE", &M::ROLLUP_ANIMATION_IDLE);
}

bool PickingGameSwitchFakeCreditsToMultiplierModule::shouldHandleOutcomeEntry(
    Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // The click multiplies by multiplier() + 1, so 1 means a 2x; an entry with 2 would be a 3x and
    // is not claimed.
    return pickData && pickData->multiplier() == 1;
}

Routine PickingGameSwitchFakeCreditsToMultiplierModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    playMapped(REVEAL_FAKE_CREDITS_AUDIO);
    playMapped(REVEAL_FAKE_CREDITS_VO_AUDIO, REVEAL_FAKE_CREDITS_VO_DELAY);
    pickItem->REVEAL_ANIMATION = REVEAL_FAKE_CREDITS_ANIMATION_NAME;
    const Ref<PickingGameCreditPickItem> fakeCredits = pickItem->sceneObject()->component<PickingGameCreditPickItem>();
    if (fakeCredits)
        fakeCredits->setCreditLabels(FAKE_CREDITS_AMOUNT);
    co_yield StartCoroutine(executeBasicOnRevealPick(pickItem));
    // The amount only shows: nothing of it is paid.
    playOn(rollupAnimator, ROLLUP_ANIMATION_NAME);
    const int64_t shown = BonusGamePresenter::instance()->currentPayout;
    co_yield StartCoroutine(rollupCredits(shown, shown + FAKE_CREDITS_AMOUNT, false));
    playOn(rollupAnimator, ROLLUP_ANIMATION_IDLE);
    co_yield RuxoWaitForSeconds(TIME_TO_DELAY_BETWEEN_REVEALS);
    playMapped(REVEAL_MULTIPLIER_AUDIO);
    playMapped(REVEAL_MULTIPLIER_VO_AUDIO, REVEAL_MULTIPLIER_VO_DELAY);
    // The same item is revealed a second time, so the name set for the first reveal has to be
    // replaced before revealPick.
    pickItem->REVEAL_ANIMATION = REVEAL_MULTIPLIER_ANIMATION_NAME;
    // The amount shown first was never paid, so it gives way to what the pick does to the win.
    if (fakeCredits)
        setCreditLabelsText(fakeCredits, Localize::text("{0}X", entry->multiplier() + 1));
    co_yield StartCoroutine(pickItem->revealPick(entry));
    playOn(rollupAnimator, ROLLUP_ANIMATION_NAME);
    // The payout is read again and the fake amount is left out, so the second count starts below
    // where the first stopped: at 500, not 600, and up to 500 * 2 = 1000.
    const int64_t payout = BonusGamePresenter::instance()->currentPayout;
    co_yield StartCoroutine(rollupCredits(payout, payout * (entry->multiplier() + 1), true));
    // Doubling nothing counts nothing, and a count that does not move writes nothing, so the win would go on
    // showing the amount that was never paid.
    if (payout == 0 && roundVariantParent->winLabel)
        roundVariantParent->winLabel->setText(CreditsEconomy::convertCredits(0));
    playOn(rollupAnimator, ROLLUP_ANIMATION_IDLE);
}

Routine PickingGameSwitchFakeCreditsToMultiplierModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    // Only the gray animation tells what this leftover was; no credit label is written here.
    leftover->REVEAL_ANIMATION_GRAY = REVEAL_GRAY_MULTIPLIER_ANIMATION_NAME;
    playMapped(REVEAL_LEFTOVER_AUDIO);
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealLeftover(leftover));
}

} // namespace casino

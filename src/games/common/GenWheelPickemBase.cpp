/*
 * Runs the bonus as a chain of coroutines and tween callbacks. setNextRound clears the old round
 * and startRound flies the new items in; a pick then leads through pickSelectedHandler,
 * updateWinText and countWin to revealRemaining, which calls setNextRound again until the rounds
 * run out and the bonus ends. Items, stylers and positions are matched by index, so what belongs
 * to one item must stand at the same place in each list. The labels' enabled flags are state too:
 * an enabled label marks an item already revealed.
 */
#include "games/common/GenWheelPickemBase.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/PicksAtTheBet.h"
#include "core/scene/CommonSceneObject.h"
#include "core/text/CommonText.h"
#include "games/common/GenPickemRoundObjs.h"
#include "media/audio/Audio.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(GenWheelPickemBase, ChallengeGame);

void GenWheelPickemBase::describe(Description<GenWheelPickemBase>& type)
{
    type.field("revealTextStylers", &GenWheelPickemBase::revealTextStylers)
        .field("inactiveRevealTextStyle", &GenWheelPickemBase::inactiveRevealTextStyle)
        .field("winText", &GenWheelPickemBase::winText)
        .field("totalWinText", &GenWheelPickemBase::totalWinText)
        .field("rounds", &GenWheelPickemBase::rounds)
        .field("roundNumberText", &GenWheelPickemBase::roundNumberText)
        .field("instructionText", &GenWheelPickemBase::instructionText)
        .field("roundStartAnimLength", &GenWheelPickemBase::roundStartAnimLength)
        .field("delayBetweenStartAnims", &GenWheelPickemBase::delayBetweenStartAnims)
        .field("onScreenItemPositions", &GenWheelPickemBase::onScreenItemPositions)
        .field("offScreenItemPositions", &GenWheelPickemBase::offScreenItemPositions)
        .method("onPickSelected", &GenWheelPickemBase::onPickSelected);
}

void GenWheelPickemBase::init()
{
    if (roundNumberText)
        roundNumberText->setText(CommonText::formatNumber(1));
    // Kept before any reveal, since the same stylers serve every round and the items left unpicked
    // are given the inactive style.
    if (!revealTextStylers.empty() && revealTextStylers[0])
        defaultRevealTextStyle = revealTextStylers[0]->style;
    outcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<WheelOutcome>();
    // The rounds show and count each win at the bet that won the bonus, so what the meter says is what is paid.
    PicksAtTheBet::takeOverTheMultiplier();
    if (winText)
        winText->setEnabled(false);
    if (totalWinText)
        totalWinText->setText(CreditsEconomy::convertCredits(0, true));
    roundNum = -1;
    setNextRound();
    _didInit = true;
}

void GenWheelPickemBase::setNextRound()
{
    if (winText)
        winText->setEnabled(false);
    // revealRemaining takes a disabled label as an item still to be filled, so these must be off
    // before a round begins.
    for (const Ref<UILabelStyler>& styler : revealTextStylers)
        setLabelShown(styler, false);
    for (const Ref<SceneObject>& item : activeObjects) {
        if (!item)
            continue;
        CommonSceneObject::setObjectRenderersEnabled(item, false, true);
        CommonSceneObject::setObjectCollidersEnabled(item, false, true);
        item->setActive(false);
        CommonSceneObject::setObjectCollidersEnabled(item, false, true);
    }
    ++roundNum;
    startRound();
}

void GenWheelPickemBase::startRound()
{
    revealWait->reset();
    // With three rounds, roundNum runs from 0 to 2, and the call that finds 3 ends the bonus.
    if (roundNum >= rounds.count()) {
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    if (roundNumberText)
        roundNumberText->setText(CommonText::formatNumber(roundNum + 1));
    activeObjects = rounds[roundNum] ? rounds[roundNum]->roundObjects : List<Ref<SceneObject>>();
    for (const Ref<SceneObject>& item : activeObjects)
        item->setActive(true);
    StartCoroutine(animateItemsToStartLocation());
}

Routine GenWheelPickemBase::animateItemsToStartLocation()
{
    animMutex = 0;
    // All items go to their off-screen places before the first wait, so none stands in view until
    // its turn. Both position lists need an entry for each active object; the default lists cover
    // four.
    for (int i = 0; i < activeObjects.count(); ++i)
        activeObjects[i]->transform()->setLocalPosition(offScreenItemPositions[i]);
    for (int i = 0; i < activeObjects.count(); ++i) {
        co_yield RuxoWaitForSeconds(delayBetweenStartAnims);
        Tween::moveTo(activeObjects[i], onScreenItemPositions[i],
            {.time = roundStartAnimLength,
                .ease = Ease::Linear,
                .local = true,
                .onComplete = {this, &GenWheelPickemBase::animateItemToStartLocationCallback}});
    }
}

void GenWheelPickemBase::animateItemToStartLocationCallback()
{
    ++animMutex;
    // With four items the first three landings only count, and the fourth turns the colliders on
    // for all.
    if (animMutex == static_cast<float>(activeObjects.count()))
        animateItemsToStartLocationsComplete();
}

void GenWheelPickemBase::animateItemsToStartLocationsComplete()
{
    for (const Ref<SceneObject>& item : activeObjects)
        CommonSceneObject::setObjectCollidersEnabled(item, true, true);
}

void GenWheelPickemBase::onPickSelected(const Ref<SceneObject>& button)
{
    // The result is the outcome's next entry, whichever item was tapped; the tap only decides
    // where it is shown.
    currentPick = outcome ? outcome->getNextEntry() : nullptr;
    pickedIndex = activeObjects.indexOf(button);
    for (const Ref<SceneObject>& item : activeObjects)
        CommonSceneObject::setObjectCollidersEnabled(item, false, true);
    pickSelectedHandler();
}

void GenWheelPickemBase::pickSelectedHandler()
{
    showPickedValue();
    // The credits go on as the entry holds them, because countWin applies PicksAtTheBet::amountOf
    // itself; an amount already converted would be converted twice.
    StartCoroutine(updateWinText(currentPick->credits));
}

void GenWheelPickemBase::showPickedValue()
{
    const Ref<UILabelStyler> styler = revealTextStylers[pickedIndex];
    styler->label->setText(CreditsEconomy::convertCredits(PicksAtTheBet::amountOf(currentPick->credits), true));
    styler->updateStyle(defaultRevealTextStyle);
    setLabelShown(styler, true);
}

Routine GenWheelPickemBase::updateWinText(int64_t val)
{
    return countWin(val, true);
}

Routine GenWheelPickemBase::countWin(int64_t val, bool winTextSound)
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const int64_t win = PicksAtTheBet::amountOf(val);
    StartCoroutine(SlotUtils::rollup(0, win, winText, winTextSound, 0, true, true, {}, {}, true));
    // With 500 already won and a win of 200, the total counts from 500 to 700. currentPayout is
    // raised only afterwards, since both ends of the count are taken from its old value.
    co_yield StartCoroutine(SlotUtils::rollup(
        presenter->currentPayout, presenter->currentPayout + win, totalWinText, true, 0, true, true, {}, {}, true));
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_PAYOUT);
    presenter->currentPayout += win;
    StartCoroutine(revealRemaining(currentPick->winIndex == 0 ? 1 : 0));
}

Routine GenWheelPickemBase::revealRemaining(int revealIndex)
{
    // Each pass shows one result on one item and steps over the one that was won. With four items
    // and winIndex 2 the results shown are 0, 1 and 3; with winIndex 0, countWin starts at 1 and
    // they are 1, 2 and 3.
    while (revealIndex < revealTextStylers.count()) {
        for (int i = 0; i < revealTextStylers.count(); ++i) {
            const Ref<UILabelStyler>& styler = revealTextStylers[i];
            // showPickedValue enabled the picked item's label and earlier passes enabled theirs,
            // so the first disabled one is the next free item.
            if (styler->label->isEnabled())
                continue;
            styler->label->setText(
                CreditsEconomy::convertCredits(PicksAtTheBet::amountOf(currentPick->wins[revealIndex]->credits), true));
            styler->updateStyle(inactiveRevealTextStyle);
            setLabelShown(styler, true);
            activeObjects[i]->setActive(false);
            break;
        }
        ++revealIndex;
        if (revealIndex == currentPick->winIndex)
            ++revealIndex;
        const std::string sound = revealAudioKey();
        if (!sound.empty() && !revealWait->isSkipping)
            Audio::play(sound);
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    // A derived class can keep the round on screen by holding isAnimating true.
    while (isAnimating)
        co_yield nullptr;
    setNextRound();
}

void GenWheelPickemBase::setLabelShown(const Ref<UILabelStyler>& styler, bool shown)
{
    if (styler && styler->label)
        styler->label->setEnabled(shown);
}

} // namespace casino

/*
 * Plays a wheel outcome as a series of picks, one entry for each. beginPrePickSequence takes the
 * next entry and opens the input after a pause; a tap closes it again, notes the entry's credits
 * and starts beginPostPickSequence, which rolls up the win and goes back to beginPrePickSequence.
 * The loop ends when the outcome has no entry left. wheelPick carries the entry from one step to
 * the next.
 */
#include "bonus/picking/PickemGameStagesUsingWheelPicks.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/PickGameButtonDataList.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/display/SlotUtils.h"

namespace casino {

REGISTER_COMPONENT(PickemGameStagesUsingWheelPicks, PickingGameUsingWheelOutcome);

namespace {

constexpr float PAUSE_AROUND_PICK = 0.5f;
constexpr float REVEAL_SECONDS = 1;

/// A table that was built from buttons has an empty slot for each part that a button lacks.
template <typename T>
Ref<T> anyOf(List<Ref<T>> parts)
{
    // The list is a copy, so erasing here leaves the table's own indexes alone. From {none, A,
    // none, B} it leaves {A, B}, and the draw is between 0 and 1.
    std::erase(parts, nullptr);
    return parts.empty() ? nullptr : parts[Random::range(0, parts.count())];
}

} // namespace

void PickemGameStagesUsingWheelPicks::describe(Description<PickemGameStagesUsingWheelPicks>& type)
{
    type.field("pickmeAnimationDelay", &PickemGameStagesUsingWheelPicks::pickmeAnimationDelay)
        .field("pickmeAnimationName", &PickemGameStagesUsingWheelPicks::pickmeAnimationName)
        .field("picksRemaining", &PickemGameStagesUsingWheelPicks::picksRemaining)
        .field("pickmeAudioKey", &PickemGameStagesUsingWheelPicks::pickmeAudioKey)
        .field("winBox", &PickemGameStagesUsingWheelPicks::winBox)
        .field("winboxAnimationName", &PickemGameStagesUsingWheelPicks::winboxAnimationName)
        .field("pickCountLabel", &PickemGameStagesUsingWheelPicks::pickCountLabel)
        .field("instructionText", &PickemGameStagesUsingWheelPicks::instructionText)
        .field("winAmountLabel", &PickemGameStagesUsingWheelPicks::winAmountLabel);
}

void PickemGameStagesUsingWheelPicks::init()
{
    showPicksRemaining();
    PickingGame::init();
    // The input is on by default. It stays off until beginPrePickAnimationSequence opens it, when
    // wheelPick is sure to hold an entry.
    inputEnabled = false;
    beginPrePickSequence();
}

Routine PickemGameStagesUsingWheelPicks::pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj)
{
    // Comes before the pause, so that a second tap during it cannot use the same entry again.
    inputEnabled = false;
    pickButtonIndex = getButtonIndex(buttonObj);
    --picksRemaining;
    showPicksRemaining();
    // Kept apart from wheelPick, which moves on to the next entry once this win is paid.
    amountWonThisRound = wheelPick->credits;
    prePickAudioCall();
    co_yield RuxoWaitForSeconds(PAUSE_AROUND_PICK);
    StartCoroutine(beginPostPickSequence());
}

Routine PickemGameStagesUsingWheelPicks::pickMeAnimCallback()
{
    if (!inputEnabled)
        co_return;
    if (!pickmeAudioKey.empty())
        Audio::play(Audio::soundMap(pickmeAudioKey));

    const PickGameButtonDataList& buttons = roundButtonList[currentStage];
    // Clips come first; an animator is tried only when no button of the stage has a clip. With
    // neither, the routine ends without the delay.
    if (const Ref<ClipPlayer> clips = anyOf(buttons.animationList))
        clips->play(pickmeAnimationName);
    else if (const Ref<Animator> animator = anyOf(buttons.animatorList))
        animator->play(pickmeAnimationName);
    else
        co_return;
    co_yield RuxoWaitForSeconds(pickmeAnimationDelay);
}

void PickemGameStagesUsingWheelPicks::beginPrePickSequence()
{
    wheelPick = outcome->getNextEntry();
    if (wheelPick)
        StartCoroutine(beginPrePickAnimationSequence());
    else
        endGame();
}

Routine PickemGameStagesUsingWheelPicks::beginPrePickAnimationSequence()
{
    co_yield RuxoWaitForSeconds(PAUSE_AROUND_PICK);
    inputEnabled = true;
}

void PickemGameStagesUsingWheelPicks::endGame()
{
    BonusGamePresenter::instance()->gameEnded();
}

Routine PickemGameStagesUsingWheelPicks::beginPostPickSequence()
{
    if (winBox)
        winBox->component<Animator>()->play(winboxAnimationName);
    // The rounds count in credits of the smallest bet; the win shows what the player is paid, as the picks do.
    const int64_t payout = BonusGamePresenter::instance()->currentPayout;
    // With a payout of 100 and a win of 50, the label runs from what 100 pays to what 150 pays.
    co_yield StartCoroutine(SlotUtils::rollup(
        BonusGamePresenter::paidFor(payout), BonusGamePresenter::paidFor(payout + amountWonThisRound), winAmountLabel));
    // Added after the rollup and before the next round starts, so that the next rollup begins
    // where this one stopped.
    BonusGamePresenter::instance()->currentPayout += amountWonThisRound;
    beginPrePickSequence();
}

Routine PickemGameStagesUsingWheelPicks::revealSinglePickemObject()
{
    co_yield RuxoWaitForSeconds(REVEAL_SECONDS);
}

void PickemGameStagesUsingWheelPicks::showPicksRemaining()
{
    PickGameButtonData::setLabelText(pickCountLabel, CommonText::formatNumber(picksRemaining));
}

} // namespace casino

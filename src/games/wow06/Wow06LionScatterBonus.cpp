/*
 * Plays a round with a single pick whose result is settled in init, before a lion is touched: the
 * lion pressed shows the slice already won and the others show the remaining slices. init chooses
 * the layout and starts beginIntro, which opens input once the lions are up. The press reveals the
 * coins and then starts showResults, which writes wonCredits into the presenter and ends the game.
 * Labels and payout both go through PicksAtTheBet::amountOf, so they agree.
 */
#include "games/wow06/Wow06LionScatterBonus.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameWings.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/PicksAtTheBet.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotAction.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Wow06LionScatterBonus, PickingGame<WheelOutcome>);

namespace {

constexpr float LION_POP_TIME = 0.5f;
constexpr float SCATTER_WIN_VO_DELAY = 0.8f;

void playOn(const Ref<Animator>& animator, const char* state)
{
    if (animator)
        animator->play(state);
}

// The match is exact and case-sensitive, and a key that is not listed falls back to the rabbit.
const char* revealStateOf(const std::string& extraData)
{
    if (extraData == "Mr.Big")
        return Wow06LionScatterBonus::REVEAL_GOAT_ANIMATION;
    if (extraData == "Samantha")
        return Wow06LionScatterBonus::REVEAL_PIG_ANIMATION;
    return Wow06LionScatterBonus::REVEAL_RABBIT_ANIMATION;
}

// Has to map the keys to the same animals as revealStateOf, so that a slice looks alike whether it
// was won or not.
const char* notSelectedStateOf(const std::string& extraData)
{
    if (extraData == "Mr.Big")
        return Wow06LionScatterBonus::REVEAL_GRAY_GOAT_ANIMATION;
    if (extraData == "Samantha")
        return Wow06LionScatterBonus::REVEAL_GRAY_PIG_ANIMATION;
    return Wow06LionScatterBonus::REVEAL_GRAY_RABBIT_ANIMATION;
}

} // namespace

void Wow06LionScatterBonus::describe(Description<Wow06LionScatterBonus>& type) {}

void Wow06LionScatterBonus::init()
{
    PickingGame::init();
    // Input stays off until beginIntro has brought up the last lion.
    inputEnabled = false;
    if (const Ref<BonusGameWings> wings = BonusGameManager::instance()->wings)
        wings->forceShowNormalWings(true);
    Audio::play(BG_SOUND);
    Audio::play(VO_SOUND);

    // The entry may be missing: the win is then 0, and the press skips the reveal but still
    // reaches showResults.
    wheelPick = outcome->getNextEntry();
    // The payout is the slice at the bet already, so the presenter must not multiply it again.
    wonCredits = wheelPick ? PicksAtTheBet::amountOf(wheelPick->credits) : 0;
    PicksAtTheBet::takeOverTheMultiplier();

    // Three scatters show layout 0, four show layout 1, and five or another number show layout 2.
    const int layout = outcome->extraInfo == 3 ? 0 : outcome->extraInfo == 4 ? 1 : 2;
    // A count outside three to five would name a layout that is not there, whose lions could never be picked, so
    // the lions of the layout shown are the ones played.
    currentStage = layout;
    for (int stage = 0; stage < stageObjects.count(); ++stage) {
        if (stageObjects[stage])
            stageObjects[stage]->setActive(stage == layout);
    }
    StartCoroutine(beginIntro());
}

int Wow06LionScatterBonus::lionCount() const
{
    // Keeps the intro inside the layout shown: a count of 7 on a layout with five lions gives 5.
    return std::min(outcome->extraInfo, getButtonLengthInRound());
}

Routine Wow06LionScatterBonus::beginIntro()
{
    // All lions are shrunk before the first one pops, or the later ones would stand at full size
    // while they wait for their turn.
    for (int i = 0; i < lionCount(); ++i) {
        if (const Ref<SceneObject> lion = getButtonUsingIndexAndRound(i))
            lion->transform()->setLocalScale({0, 0, 0});
    }
    for (int i = 0; i < lionCount(); ++i) {
        if (const Ref<SceneObject> lion = getButtonUsingIndexAndRound(i))
            Tween::scaleTo(lion, Vec3{1, 1, 1}, {.time = LION_POP_TIME, .ease = Ease::OutSine});
        Audio::play(INTRO_POP_SOUND);
        // The wait equals LION_POP_TIME, so one lion is up as the next begins; with three lions,
        // input opens after 1.5 seconds.
        co_yield RuxoWaitForSeconds(INTRO_POP_IN_WAIT_TIME);
    }
    inputEnabled = true;
}

Routine Wow06LionScatterBonus::pickMeAnimCallback()
{
    const Shared<PickGameButtonData> lion = getRandomPickMe();
    if (!lion)
        co_return;
    playOn(lion->animator, PICKME_ANIMATION);
    Audio::play(PICKME_SOUND);
    co_yield RuxoWaitForSeconds(PICKME_WAIT);
    // A lion picked during the wait keeps its reveal instead of being set back to still.
    if (isButtonAvailableToSelect(lion))
        playOn(lion->animator, PICKME_STILL);
}

Routine Wow06LionScatterBonus::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    inputEnabled = false;
    Audio::play(LION_COIN);
    Audio::playWithDelay(SCATTER_WIN_VO, SCATTER_WIN_VO_DELAY);
    // Has to come before the loop over the other slices, where grabNextButtonAndRemoveIt could
    // otherwise hand out the picked lion again.
    removeButtonFromSelectableList(button);
    const Shared<PickGameButtonData> lion = getPickGameButton(getButtonIndex(button));
    if (lion && wheelPick) {
        const std::string text = CreditsEconomy::convertCredits(PicksAtTheBet::amountOf(wheelPick->credits));
        PickGameButtonData::setLabelText(lion->revealNumberLabel, text);
        PickGameButtonData::setLabelText(lion->revealNumberOutlineLabel, text);
        PickGameButtonData::setLabelText(lion->multiplierLabel, text);
        playOn(lion->animator, revealStateOf(wheelPick->extraData));
        // The board's win counts up to what the coin pays while the other lions show theirs, so that it never
        // reads 0 beside a won coin when the summary comes.
        StartCoroutine(animateScore(0, wonCredits));
    }
    co_yield RuxoWaitForSeconds(INITIAL_REVEAL_DELAY);

    // Without a wheelPick the list is empty and the loop is passed over. The list is a temporary,
    // which the range-for keeps alive through the waits in its body.
    for (const Shared<WheelPick>& slice : wheelPick ? wheelPick->wins : List<Shared<WheelPick>>{}) {
        // The won slice is already on the picked lion. With slices 0 to 3 and a winID of 2, the
        // other lions show 0, 1 and 3.
        if (slice->winIndex == wheelPick->winID)
            continue;
        Audio::play(COINS_REVEAL_SOUND);
        const Ref<SceneObject> next = grabNextButtonAndRemoveIt();
        if (const Shared<PickGameButtonData> other = next ? getPickGameButton(getButtonIndex(next)) : nullptr) {
            const std::string text = CreditsEconomy::convertCredits(PicksAtTheBet::amountOf(slice->credits));
            PickGameButtonData::setLabelText(other->extraLabel, text);
            PickGameButtonData::setLabelText(other->extraOutlineLabel, text);
            playOn(other->animator, notSelectedStateOf(slice->extraData));
        }
        // This wait goes through revealWait and can be skipped, unlike the fixed one after the
        // loop.
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_EACH_REVEAL));
    }
    co_yield RuxoWaitForSeconds(END_GAME_DELAY);
    StartCoroutine(showResults());
}

Routine Wow06LionScatterBonus::showResults()
{
    // The identifier is optional, and the summary is reported as seen only when there is one.
    if (BonusGamePresenter::HasBonusGameIdentifier())
        SlotAction::seenBonusSummaryScreen(BonusGamePresenter::NextBonusGameIdentifier());
    co_yield RuxoWaitForSeconds(SHOW_RESULT_WAIT_TIME);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // Assigned rather than added, as this one pick is the whole payout, and set before gameEnded
    // so that the game ends with the right amount.
    presenter->currentPayout = wonCredits;
    presenter->gameEnded();
}

} // namespace casino

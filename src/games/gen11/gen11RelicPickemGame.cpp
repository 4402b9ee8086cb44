/*
 * Runs a picking bonus over five stages, the first four played by the relic coroutines and the
 * last by the tiger ones. A press goes through pickemButtonPressedCoroutine to the coroutine for
 * its stage, which reads the next outcome entry into wheelPick, shows the picked prize, starts the
 * reveal of the rest and counts the win up. The reveals read wheelPick and winAllAmount, so both
 * must be set before a relic reveal starts. isWaiting joins the two sides: the press coroutine
 * raises it, then holds in Wait until the reveal loop clears it. Input stays off from the pick
 * until the next stage is ready.
 */
#include "games/gen11/gen11RelicPickemGame.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/animation/CommonAnimation.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(gen11RelicPickemGame, PickingGame<WheelOutcome>);

// This table and the two below hold one entry per stage in StageEnum order, so a new stage needs
// an entry in each as well as a larger STAGE_COUNT.
const std::array<const char*, gen11RelicPickemGame::STAGE_COUNT> gen11RelicPickemGame::BG_MUSIC_NAMES{
    "BonusBgTiger1", "BonusBgTiger2", "BonusBgTiger3", "BonusBgTiger4", "TemplePickTigerBg"};
const std::array<const char*, gen11RelicPickemGame::STAGE_COUNT> gen11RelicPickemGame::INTRO_VO_NAMES{
    "TTPickAScroll", "TTPickARing", "TTPickAnIdol", "TTPickAKey", "TTPickATiger"};
const std::array<const char*, gen11RelicPickemGame::STAGE_COUNT> gen11RelicPickemGame::PICK_CREDITS_SOUND_NAMES{
    "TempleRevealCredit1", "TempleRevealCredit2", "TempleRevealCredit3", "TempleRevealCredit4",
    "TempleTigerRevealCredit"};

namespace {

constexpr float MUSIC_FADE = 2;

void playState(const Ref<Animator>& animator, const char* state)
{
    // Animators may be unset, and a missing one is passed over so that the rest of the step still
    // runs.
    if (animator)
        animator->play(state);
}

std::string creditsText(int64_t credits)
{
    // Amounts go through paidFor only on their way to a label. The sums kept in currentPayout use
    // the outcome's own credits, so a value that has been through here must not be added back to
    // them.
    return CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true);
}

int stageOf(int stage)
{
    // Keeps an index inside the name tables: -1 gives 0 and 7 gives 4.
    return std::clamp(stage, 0, gen11RelicPickemGame::STAGE_COUNT - 1);
}

} // namespace

void gen11RelicPickemGame::describe(Description<gen11RelicPickemGame>& type)
{
    type.field("WAIT_FOR_FOREST_DUR", &gen11RelicPickemGame::WAIT_FOR_FOREST_DUR)
        .field("WAIT_FOR_REVEAL_RELIC", &gen11RelicPickemGame::WAIT_FOR_REVEAL_RELIC)
        .field("WAIT_FOR_REVEAL_TIGER", &gen11RelicPickemGame::WAIT_FOR_REVEAL_TIGER)
        .field("WAIT_TO_ADVANCE_DUR", &gen11RelicPickemGame::WAIT_TO_ADVANCE_DUR)
        .field("WAIT_TO_END_GAME_DUR", &gen11RelicPickemGame::WAIT_TO_END_GAME_DUR)
        .field("PICK_WIN_ALL_TIGER_SOUND_DELAY", &gen11RelicPickemGame::PICK_WIN_ALL_TIGER_SOUND_DELAY)
        .field("forestAnimator", &gen11RelicPickemGame::forestAnimator)
        .field("titleLabels", &gen11RelicPickemGame::titleLabels)
        .field("relicUI", &gen11RelicPickemGame::relicUI)
        .field("tigerUI", &gen11RelicPickemGame::tigerUI)
        .field("tigerWinAmountLabel", &gen11RelicPickemGame::tigerWinAmountLabel)
        .field("tigerWinBoxAnimator", &gen11RelicPickemGame::tigerWinBoxAnimator);
}

int64_t gen11RelicPickemGame::winAllAmountOf(const WheelPick& pick)
{
    // Takes two passes, because the largest prize must be known before the others can be summed.
    // Prizes of 500, 300 and 200 give 500, since 300 + 200 matches it; 500, 300 and 100 give 0. An
    // empty list also gives 0.
    int64_t most = 0;
    for (const Shared<WheelPick>& win : pick.wins)
        most = std::max(most, win->credits);
    int64_t others = 0;
    for (const Shared<WheelPick>& win : pick.wins) {
        // The largest prize is recognised by its value and not by its position, so an equal prize
        // is left out of the sum too.
        if (win->credits != most)
            others += win->credits;
    }
    return others == most ? most : 0;
}

void gen11RelicPickemGame::init()
{
    PickingGame::init();
    StartCoroutine(playBgMusic());
    Audio::play(INTRO_VO_NAMES[stageOf(currentStage)]);
    for (int i = 0; i < titleLabels.count(); ++i) {
        if (!titleLabels[i])
            continue;
        // Rounds are numbered from 1 while the list starts at 0, so the label at index 0 gets the
        // title of round 1.
        const std::string number = CommonText::formatNumber(i + 1);
        titleLabels[i]->setText(formatText("{0}\n{1}", Localize::textUpper("round_{0}", number),
            Localize::textUpper("gen11_challenge_round_{0}_title", number)));
    }
}

Routine gen11RelicPickemGame::playBgMusic()
{
    Audio::switchMusicKeyImmediate(Audio::soundMap(INTRO_MUSIC_NAME), MUSIC_FADE);
    // The intro is switched to first, and the stage's own music key is handed over one frame
    // later.
    co_yield nextFrame;
    Audio::switchMusicKey(Audio::soundMap(BG_MUSIC_NAMES[stageOf(currentStage)]), -1);
}

Routine gen11RelicPickemGame::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    // Stages 0 to 3 are relic rounds; stage 4 goes to the tigers.
    if (currentStage < static_cast<int>(StageEnum::Tigers))
        co_yield StartCoroutine(relicButtonPressedCoroutine(button));
    else
        co_yield StartCoroutine(tigerButtonPressedCoroutine(button));
}

Routine gen11RelicPickemGame::pickMeAnimCallback()
{
    if (!inputEnabled)
        co_return;
    const Shared<PickGameButtonData> relic = getRandomPickMe();
    if (!relic)
        co_return;
    playState(relic->animator, PICK_ME_ANIM_NAME);
    Audio::play(PICK_ME_SOUND_NAME);
    co_yield StartCoroutine(CommonAnimation::waitForAnimDur(relic->animator));
    // The pick may have come during the animation. Going back to idle then would overwrite the
    // reveal or the grey state, so both input and the button are checked again.
    if (inputEnabled && isButtonAvailableToSelect(relic))
        playState(relic->animator, IDLE_ANIM_NAME);
}

Routine gen11RelicPickemGame::Wait()
{
    while (isWaiting)
        co_yield nextFrame;
}

Shared<PickGameButtonData> gen11RelicPickemGame::takePick(const Ref<SceneObject>& button)
{
    // Input goes off before anything else, which also keeps pickMeAnimCallback from animating a
    // button during the reveal.
    inputEnabled = false;
    const Shared<PickGameButtonData> picked = getPickGameButtonAndRemoveIt(button);
    for (int i = 0; i < getButtonLengthInRound(); ++i) {
        const Ref<Animator> other = getAnimatorUsingIndexAndRound(i);
        // The picked animator is left out because its reveal state is played next. When no data
        // was found for the button, every animator of the round is greyed.
        if (other && (!picked || other != picked->animator))
            other->play(GRAY_OUT_ANIM_NAME);
    }
    return picked;
}

void gen11RelicPickemGame::IdentifyWinAll()
{
    winAllAmount = wheelPick ? winAllAmountOf(*wheelPick) : 0;
}

Routine gen11RelicPickemGame::relicButtonPressedCoroutine(Ref<SceneObject> relicButton)
{
    const Shared<PickGameButtonData> relic = takePick(relicButton);
    wheelPick = outcome ? outcome->getNextEntry() : nullptr;
    if (!wheelPick) {
        // takePick has already turned input off, so returning without ending the game would leave
        // the player on a screen that takes no press.
        logError("gen11's relic round has no entry for its pick.");
        BonusGamePresenter::instance()->gameEnded();
        co_return;
    }
    // Must follow the new wheelPick and come before the comparison below and the reveals, which
    // both test against this round's amount.
    IdentifyWinAll();
    const int64_t credits = wheelPick->credits;
    const Ref<Animator> animator = relic ? relic->animator : nullptr;

    if (wheelPick->canContinue) {
        if (relic)
            PickGameButtonData::setLabelText(relic->revealNumberLabel, creditsText(credits));
        // With prizes of 500, 300 and 200 the win-all amount is 500: picking 300 plays the plain
        // credits state, picking 500 the win-all state with its second, delayed sound.
        if (credits != winAllAmount) {
            playState(animator, PICK_CREDITS_ANIM_NAME);
            Audio::play(PICK_CREDITS_SOUND_NAMES[stageOf(currentStage)]);
        } else {
            playState(animator, PICK_WIN_ALL_ANIM_NAME);
            Audio::play(PICK_WIN_ALL_SOUND_NAME);
            Audio::play(PICK_WIN_ALL_TIGER_SOUND_NAME, 1, 0, PICK_WIN_ALL_TIGER_SOUND_DELAY);
        }
    } else {
        playState(animator, PICK_END_BONUS_ANIM_NAME);
        Audio::play(PICK_END_BONUS_SOUND_NAME);
    }
    co_yield StartCoroutine(CommonAnimation::waitForAnimDur(animator));

    // Raised before the reveals start, because their loop lowers it at the end. Raised afterwards,
    // it could undo that and Wait would never finish.
    isWaiting = true;
    StartCoroutine(revealRemainingRelics());
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // The count-up runs alongside the reveals and needs the old total, so currentPayout is raised
    // only after it: from 1000 with a prize of 500 it counts to 1500 and then stores 1500.
    co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + credits));
    presenter->currentPayout += credits;
    co_yield StartCoroutine(Wait());
    co_yield RuxoWaitForSeconds(WAIT_TO_ADVANCE_DUR);

    // The prize has been added by now, so credits on an entry that ends the walk are still paid.
    if (!wheelPick->canContinue) {
        co_yield RuxoWaitForSeconds(WAIT_TO_END_GAME_DUR);
        BonusGamePresenter::instance()->gameEnded();
        co_return;
    }
    // Runs while currentStage is still the finished round, since it picks the objects to hide and
    // the animation from it.
    co_yield StartCoroutine(advanceForest());

    continueToNextStage(false);
    Audio::play(INTRO_VO_NAMES[stageOf(currentStage)]);
    Audio::switchMusicKeyImmediate(Audio::soundMap(BG_MUSIC_NAMES[stageOf(currentStage)]), MUSIC_FADE);
    // Entering the last stage swaps the panels and points the inherited win text at the tiger's
    // label. That label is filled with the total so far, so it has an amount before the tiger's
    // count-up.
    if (currentStage == static_cast<int>(StageEnum::Tigers)) {
        if (relicUI)
            relicUI->setActive(false);
        if (tigerUI)
            tigerUI->setActive(true);
        currentWinAmountText = tigerWinAmountLabel;
        PickGameButtonData::setLabelText(tigerWinAmountLabel, creditsText(presenter->currentPayout));
    }
    // Comes last, so no press can arrive while the forest is moving or the panels are being
    // swapped.
    inputEnabled = true;
}

Routine gen11RelicPickemGame::advanceForest()
{
    if (currentStage < stageObjects.count() && stageObjects[currentStage])
        stageObjects[currentStage]->setActive(false);
    // Scrolls, rings and idols lead to another relic round and play the advance twice; keys lead
    // to the tigers and play the temple approach once.
    if (currentStage < static_cast<int>(StageEnum::Keys)) {
        Audio::switchMusicKeyImmediate(Audio::soundMap(FOREST_ADVANCE_SOUND_NAME), MUSIC_FADE);
        for (int step = 0; step < 2; ++step) {
            playState(forestAnimator, FOREST_ADVANCE_ANIM_NAME);
            co_yield RuxoWaitForSeconds(WAIT_FOR_FOREST_DUR);
            // Going to the still state for a frame between the two passes lets the advance state
            // be entered anew.
            playState(forestAnimator, FOREST_IDLE_ANIM_NAME);
            co_yield nextFrame;
        }
    } else {
        playState(forestAnimator, FOREST_TEMPLE_ANIM_NAME);
        Audio::switchMusicKeyImmediate(Audio::soundMap(FOREST_TEMPLE_SOUND_NAME), MUSIC_FADE);
        co_yield RuxoWaitForSeconds(WAIT_FOR_FOREST_DUR);
    }
}

Routine gen11RelicPickemGame::revealRemainingRelics()
{
    // Clears what an earlier round left in the shared wait before this round uses it.
    revealWait->reset();
    // The k-th object still in play shows the k-th of the round's other prizes.
    for (const int iRelic : wheelPick->otherWinIndices()) {
        // The reveal is started without waiting for its animation, so reveals may overlap and only
        // revealWait sets their spacing. isWaiting therefore falls after the last spacing wait,
        // not after the last animation.
        StartCoroutine(revealRemainingRelic(iRelic));
        co_yield StartCoroutine(revealWait->wait(WAIT_FOR_REVEAL_RELIC));
    }
    isWaiting = false;
}

Routine gen11RelicPickemGame::revealRemainingRelic(int iRelic)
{
    const Shared<PickGameButtonData> object = removeNextPickGameButton();
    if (!object)
        co_return;
    const Shared<WheelPick> relic = wheelPick->wins[iRelic];
    const char* state = REVEAL_END_BONUS_ANIM_NAME;
    // The win-all is tested before the other cases. With prizes of 500, 300 and 200 and 300
    // picked, 500 shows the grey win-all and 200 a grey number; with 500 picked, 300 and 200 both
    // show in the picked credits state. A prize that cannot continue keeps the end state set
    // above.
    if (relic->canContinue && relic->credits == winAllAmount) {
        state = REVEAL_WIN_ALL_ANIM_NAME;
    } else if (relic->canContinue && wheelPick->credits == winAllAmount) {
        // After the win-all every other prize shows as won.
        PickGameButtonData::setLabelText(object->revealNumberLabel, creditsText(relic->credits));
        state = PICK_CREDITS_ANIM_NAME;
    } else if (relic->canContinue) {
        PickGameButtonData::setLabelText(object->extraLabel, creditsText(relic->credits));
        state = REVEAL_CREDITS_ANIM_NAME;
    }
    playState(object->animator, state);
    // Skipped reveals stay silent, so their sounds do not pile up.
    if (!revealWait->isSkipping)
        Audio::play(REVEAL_RELIC_SOUND_NAME);
    co_yield StartCoroutine(CommonAnimation::waitForAnimDur(object->animator));
}

Routine gen11RelicPickemGame::tigerButtonPressedCoroutine(Ref<SceneObject> tigerButton)
{
    const Shared<PickGameButtonData> tiger = takePick(tigerButton);
    wheelPick = outcome ? outcome->getNextEntry() : nullptr;
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    if (!wheelPick) {
        logError("gen11's tiger round has no entry for its pick.");
        presenter->gameEnded();
        co_return;
    }
    int64_t credits = wheelPick->credits;
    const Ref<Animator> animator = tiger ? tiger->animator : nullptr;
    // Credits take precedence over a multiplier. With 1500 won so far, a multiplier entry without
    // credits adds another 1500 and the count runs from 1500 to 3000.
    if (credits > 0) {
        if (tiger)
            PickGameButtonData::setLabelText(tiger->revealNumberLabel, creditsText(credits));
        playState(animator, PICK_CREDITS_ANIM_NAME);
        Audio::play(PICK_TIGER_CREDITS_SOUND_NAME);
    } else if (wheelPick->multiplier > 0) {
        playState(animator, PICK_MULTIPLIER_ANIM_NAME);
        Audio::play(PICK_TIGER_MULTIPLIER_SOUND_NAME);
        // The tiger doubles everything won so far, whatever its multiplier says.
        if (credits == 0)
            credits = presenter->currentPayout;
    }
    co_yield StartCoroutine(CommonAnimation::waitForAnimDur(animator));

    isWaiting = true;
    StartCoroutine(revealRemainingTigers());
    playState(tigerWinBoxAnimator, TIGER_WIN_BOX_GLOW_ANIM_NAME);
    co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + credits));
    presenter->currentPayout += credits;
    co_yield StartCoroutine(Wait());
    // This is the last stage, so the total is held on screen for a while and the game ends without
    // turning input back on.
    co_yield RuxoWaitForSeconds(WAIT_TO_END_GAME_DUR);
    playState(tigerWinBoxAnimator, TIGER_WIN_BOX_IDLE_ANIM_NAME);
    presenter->gameEnded();
}

Routine gen11RelicPickemGame::revealRemainingTigers()
{
    revealWait->reset();
    for (const int iTiger : wheelPick->otherWinIndices()) {
        StartCoroutine(revealRemainingTiger(iTiger));
        co_yield StartCoroutine(revealWait->wait(WAIT_FOR_REVEAL_TIGER));
    }
    isWaiting = false;
}

Routine gen11RelicPickemGame::revealRemainingTiger(int iTiger)
{
    const Shared<PickGameButtonData> object = removeNextPickGameButton();
    if (!object)
        co_return;
    const Shared<WheelPick> tiger = wheelPick->wins[iTiger];
    // Uses the same precedence as the pick: credits first, then the multiplier. A prize with
    // neither keeps the state it had.
    if (tiger->credits > 0) {
        PickGameButtonData::setLabelText(object->extraLabel, creditsText(tiger->credits));
        playState(object->animator, REVEAL_CREDITS_ANIM_NAME);
    } else if (tiger->multiplier > 0) {
        playState(object->animator, REVEAL_MULTIPLIER_ANIM_NAME);
    }
    if (!revealWait->isSkipping)
        Audio::play(REVEAL_RELIC_SOUND_NAME);
    co_yield StartCoroutine(CommonAnimation::waitForAnimDur(object->animator));
}

} // namespace casino

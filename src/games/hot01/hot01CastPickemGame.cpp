/*
 * Runs a pick bonus of three cast stages and a final track suit stage. init calls initStage, which
 * loads the round's entries, labels and music and opens input; a press goes to the routine for the
 * current kind of stage. takePick closes input and moves the next entry into basePick, and the
 * routine then plays the reveal and adds the credits. In a cast stage an ordinary prize reopens
 * input, the largest prize leads through the leftovers to the next initStage, and a zero or
 * missing entry ends the bonus. The track suit stage takes one pick and ends.
 */
#include "games/hot01/hot01CastPickemGame.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/RoundPicks.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/animation/CommonAnimation.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "ui/touch/SkippableWait.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(hot01CastPickemGame, RoundBasedPickem);

namespace {

using H = hot01CastPickemGame;

constexpr float MUSIC_FADE_OUT = 2;

} // namespace

// These values replace the zeros given in the class, as a constructor's initializer wins over a
// member's default.
hot01CastPickemGame::hot01CastPickemGame()
    : WAIT_TO_ADVANCE_DUR(1)
    , WAIT_TO_END_GAME_DUR(1)
{
}

void hot01CastPickemGame::describe(Description<hot01CastPickemGame>& type)
{
    type.field("WAIT_TO_ADVANCE_DUR", &H::WAIT_TO_ADVANCE_DUR)
        .field("WAIT_TO_END_GAME_DUR", &H::WAIT_TO_END_GAME_DUR)
        .field("castUI", &H::castUI)
        .field("titleLabels", &H::titleLabels)
        .field("jackpotLabel", &H::jackpotLabel)
        .field("trackUI", &H::trackUI)
        .field("trackWinLabel", &H::trackWinLabel);
}

void hot01CastPickemGame::init()
{
    PickingGame::init();
    showChallengeWings(1);
    initStage();
    Audio::play(INTRO_VO_NAME);
}

void hot01CastPickemGame::initStage()
{
    // currentStage must already be the new stage here: the round, labels, sounds and music below
    // are all chosen by it.
    const int stage = currentStage;
    roundPicks = roundOf(stage);
    if (isCastStage()) {
        // Stage 0 looks up the text key find_victoria, stage 1 find_melanie and stage 2 find_joy.
        if (const Ref<Label> title = at(titleLabels, stage))
            title->setText(Localize::toUpper(Localize::text(formatText("find_{0}", byStage(CHARACTER_NAMES, stage)))));
        // The round's largest prize marks the character. With prizes of 500, 1000 and 5000 it is
        // 5000, and every entry worth 5000 counts as the character. The floor of 0 keeps a
        // negative result out of the label.
        jackpotCredits = std::max<int64_t>(0, roundPicks->getHighestPossibleCreditValue());
        setText(jackpotLabel, creditText(jackpotCredits));
    } else {
        showChallengeWings(2);
        setActive(castUI, false);
        setActive(trackUI, true);
        // The win text moves to the track screen. The old label's text is copied first, so the
        // amount won so far is shown there, and only then does the new label take its place as
        // currentWinAmountText.
        if (trackWinLabel) {
            if (currentWinAmountText)
                trackWinLabel->setText(currentWinAmountText->text());
            currentWinAmountText = trackWinLabel;
        }
    }
    pickMeAnimName = byStage(PICK_ME_ANIM_NAMES, stage);
    pickMeSoundName = byStage(PICK_ME_SOUND_NAMES, stage);
    Audio::switchMusicKeyImmediate(Audio::soundMap(byStage(BACKGROUND_MUSIC_NAMES, stage)), MUSIC_FADE_OUT);
    // Last, so no pick can arrive before the stage's entries and labels are in place.
    inputEnabled = true;
}

Routine hot01CastPickemGame::pickemButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    if (isCastStage())
        co_yield StartCoroutine(castButtonPressedCoroutine(pickButton));
    else
        co_yield StartCoroutine(trackButtonPressedCoroutine(pickButton));
}

Shared<PickGameButtonData> hot01CastPickemGame::takePick(const Ref<SceneObject>& pickButton)
{
    // Closed at once so that a second press cannot take an entry while the first is being
    // revealed. An ordinary cast prize or the next initStage opens it again.
    inputEnabled = false;
    // The index is looked up before the button leaves the selectable list and is used afterwards
    // to fetch its data.
    const int index = getButtonIndex(pickButton);
    removeButtonFromSelectableList(pickButton);
    basePick = roundPicks->getNextEntry();
    return getPickGameButton(index);
}

Routine hot01CastPickemGame::castButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    const Shared<PickGameButtonData> pick = takePick(pickButton);
    // Kept in a local because revealRemainingPick later puts other entries into basePick.
    const Shared<BasePick> entry = basePick;
    const int stage = currentStage;
    // A pick with nothing behind it ends the bonus as the broken heart does, rather than leaving it stuck.
    if (!entry || !pick || entry->credits == 0) {
        if (!entry)
            logError("The round has no entry for the pick.");
        if (pick)
            play(pick->animator, PICK_END_ANIM_NAME);
        Audio::play(PICK_END_SOUND_NAME);
        Audio::play(PICK_END_VO_NAME);
        if (pick)
            co_yield StartCoroutine(CommonAnimation::waitForAnimDur(pick->animator));
        // Input stays closed on this path from the pick to gameEnded, so the leftovers cannot be
        // picked while they are being shown.
        co_yield StartCoroutine(revealRemainingPicks());
        co_yield RuxoWaitForSeconds(WAIT_TO_END_GAME_DUR);
        BonusGamePresenter::instance()->gameEnded();
        co_return;
    }
    // The zero test above has to come first: in a round whose largest prize is 0, a zero entry
    // would match here and count as the character.
    if (entry->credits == jackpotCredits) {
        play(pick->animator, PICK_CHARACTER_ANIM_NAME);
        Audio::play(byStage(PICK_CHARACTER_SOUND_NAMES, stage));
        Audio::play(byStage(PICK_CHARACTER_VO_NAMES, stage));
        co_yield StartCoroutine(CommonAnimation::waitForAnimDur(pick->animator));
        setActive(at(jackpotWinEffects, stage), true);
        // The prize is added before the leftovers are revealed, so the win is complete when the
        // stage changes.
        co_yield StartCoroutine(addCredits(entry->credits));
        co_yield StartCoroutine(revealRemainingPicks());
        co_yield RuxoWaitForSeconds(WAIT_TO_ADVANCE_DUR);
        setActive(at(jackpotWinEffects, stage), false);
        // The stage moves on before initStage, which reads currentStage. The effect above is
        // switched off through the local stage, the same index that switched it on.
        continueToNextStage(false);
        initStage();
        co_return;
    }
    setText(pick->revealNumberLabel, creditText(entry->credits));
    play(pick->animator, PICK_CREDITS_ANIM_NAME);
    Audio::play(byStage(PICK_CREDITS_SOUND_NAMES, stage));
    co_yield StartCoroutine(CommonAnimation::waitForAnimDur(pick->animator));
    co_yield StartCoroutine(addCredits(entry->credits));
    // The only path that stays in the stage, so input has to be opened here rather than by
    // initStage.
    inputEnabled = true;
}

Routine hot01CastPickemGame::revealRemainingPicks()
{
    co_yield StartCoroutine(revealLeftovers(false));
}

Routine hot01CastPickemGame::revealRemainingTrackSuits()
{
    co_yield StartCoroutine(revealLeftovers(true));
}

Routine hot01CastPickemGame::revealLeftovers(bool isTrackSuits)
{
    // Reset once for the whole sweep, not for each object. The reveal methods read isSkipping from
    // this same wait and drop their sound while it is set.
    revealWait->reset();
    // Each turn takes one object out of the stage, and the loop ends when none comes back. If the
    // round's reveals run out first, the remaining objects are still taken out but play nothing.
    while (const Shared<PickGameButtonData> pick = removeNextPickGameButton()) {
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
        if (isTrackSuits)
            revealRemainingTrackSuit(pick);
        else
            revealRemainingPick(pick);
    }
}

void hot01CastPickemGame::revealRemainingPick(const Shared<PickGameButtonData>& pick)
{
    basePick = roundPicks->getNextReveal();
    if (!basePick)
        return;
    // Tested in the same order as a real pick, so a zero is the end even when jackpotCredits is 0.
    // The amount goes to extraLabel, where a real pick writes revealNumberLabel.
    if (basePick->credits == 0) {
        play(pick->animator, REVEAL_END_ANIM_NAME);
    } else if (basePick->credits == jackpotCredits) {
        play(pick->animator, REVEAL_CHARACTER_ANIM_NAME);
    } else {
        setText(pick->extraLabel, creditText(basePick->credits));
        play(pick->animator, REVEAL_CREDITS_ANIM_NAME);
    }
    if (!revealWait->isSkipping)
        Audio::play(Audio::soundMap(REVEAL_SOUND_NAME));
}

Routine hot01CastPickemGame::trackButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    const Shared<PickGameButtonData> pick = takePick(pickButton);
    const Shared<BasePick> entry = basePick;
    const int stage = currentStage;
    // The multiplier is tested before credits, so an entry carrying both counts as a multiplier
    // only. With no entry or no object both branches are passed over and the bonus still runs on
    // to its end.
    if (entry && pick && entry->multiplier > 0) {
        play(pick->animator, PICK_TRACK_MULTIPLIER_ANIM_NAME);
        Audio::play(PICK_TRACK_MULTIPLIER_SOUND_NAME);
        co_yield StartCoroutine(CommonAnimation::waitForAnimDur(pick->animator));
        setActive(at(jackpotWinEffects, stage), true);
        // Whatever its value, the multiplier doubles the win once.
        co_yield StartCoroutine(addCredits(BonusGamePresenter::instance()->currentPayout));
    } else if (entry && pick && entry->credits > 0) {
        setText(pick->revealNumberLabel, creditText(entry->credits));
        play(pick->animator, PICK_TRACK_CREDITS_ANIM_NAME);
        Audio::play(PICK_TRACK_CREDITS_SOUND_NAME);
        co_yield StartCoroutine(CommonAnimation::waitForAnimDur(pick->animator));
        co_yield StartCoroutine(addCredits(entry->credits));
    }
    co_yield StartCoroutine(revealRemainingTrackSuits());
    co_yield RuxoWaitForSeconds(WAIT_TO_END_GAME_DUR);
    // Harmless after a credits pick, where the effect was never switched on.
    setActive(at(jackpotWinEffects, stage), false);
    BonusGamePresenter::instance()->gameEnded();
}

void hot01CastPickemGame::revealRemainingTrackSuit(const Shared<PickGameButtonData>& pick)
{
    basePick = roundPicks->getNextReveal();
    if (!basePick)
        return;
    if (basePick->multiplier >= 1) {
        play(pick->animator, REVEAL_TRACK_MULTIPLIER_ANIM_NAME);
    } else if (basePick->credits > 0) {
        setText(pick->extraLabel, creditText(basePick->credits));
        play(pick->animator, REVEAL_TRACK_CREDITS_ANIM_NAME);
    } else {
        // An entry with neither a multiplier nor credits shows nothing, and leaving here keeps the
        // reveal sound from playing for it.
        return;
    }
    if (!revealWait->isSkipping)
        Audio::play(Audio::soundMap(REVEAL_SOUND_NAME));
}

} // namespace casino

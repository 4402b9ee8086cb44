/*
 * Plays a picking bonus that takes over the screen from a wheel. setPickingGameState must come
 * before init, which uses the stage to choose headers and sounds, and then fades the wheel out.
 * Each press takes the next entry of the outcome, shows and pays its credits, and reopens the
 * input while entries remain. After the last one the unpicked objects are revealed in grey and the
 * bonus ends.
 */
#include "games/gen21/gen21PickingOceanGame.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/PicksAtTheBet.h"
#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(gen21PickingOceanGame, PickingGame<PickemOutcome>);

namespace {

constexpr float CREDITS_SOUND_DELAY = 0.6f;
constexpr float ANIMAL_SOUND_DELAY = 1.2f;
constexpr float FOUND_ANIMAL_SOUND_DELAY = 0.5f;

// An index outside the list gives an empty string, which playMappedLater and playOn both take as
// nothing to play. A stage without an entry is therefore silent or still, not an error.
std::string entryOf(const List<std::string>& list, int index)
{
    return list.hasIndex(index) ? list[index] : std::string();
}

void playMappedLater(const std::string& key, float delay)
{
    if (!key.empty())
        Audio::playWithDelay(Audio::soundMap(key), delay);
}

/// Wheel parts drawn as widgets fade with the rest.
void fade(const Ref<SceneObject>& part, float alpha)
{
    CommonSceneObject::alphaSceneObject(part, alpha);
    WidgetExt::fadeSceneObject(part, alpha);
}

void playOn(const Ref<Animator>& animator, const std::string& state)
{
    if (animator && !state.empty())
        animator->play(state);
}

} // namespace

void gen21PickingOceanGame::describe(Description<gen21PickingOceanGame>& type)
{
    // The two animal sound lists, windowHeaderAnimNames and windowHeaders are all indexed by
    // stage, so their entries must stand in the same order.
    type.field("pickemBGMusicAudioKey", &gen21PickingOceanGame::pickemBGMusicAudioKey)
        .field("pickemPickmeAudioKey", &gen21PickingOceanGame::pickemPickmeAudioKey)
        .field("pickemPickSelectedAudioKey", &gen21PickingOceanGame::pickemPickSelectedAudioKey)
        .field("pickemCreditsPickAudioKey", &gen21PickingOceanGame::pickemCreditsPickAudioKey)
        .field("pickemAnimalPickAudioKey", &gen21PickingOceanGame::pickemAnimalPickAudioKey)
        .field("revealNotChosenAudioKey", &gen21PickingOceanGame::revealNotChosenAudioKey)
        .field("revealFoundAnimalSoundNames", &gen21PickingOceanGame::revealFoundAnimalSoundNames)
        .field("revealMatchingAnimalSoundNames", &gen21PickingOceanGame::revealMatchingAnimalSoundNames)
        .field("pickemShroudIntroAnimName", &gen21PickingOceanGame::pickemShroudIntroAnimName)
        .field("pickemMoverIntroAnimName", &gen21PickingOceanGame::pickemMoverIntroAnimName)
        .field("pickmeAnimationName", &gen21PickingOceanGame::pickmeAnimationName)
        .field("revealCreditAnimationName", &gen21PickingOceanGame::revealCreditAnimationName)
        .field("revealAnimalAnimationName", &gen21PickingOceanGame::revealAnimalAnimationName)
        .field("revealCreditGrayAnimationName", &gen21PickingOceanGame::revealCreditGrayAnimationName)
        .field("revealAnimalGrayAnimationName", &gen21PickingOceanGame::revealAnimalGrayAnimationName)
        .field("windowHeaderMoveUpAnimationName", &gen21PickingOceanGame::windowHeaderMoveUpAnimationName)
        .field("jackpotEffectAnimationName", &gen21PickingOceanGame::jackpotEffectAnimationName)
        .field("windowHeaderAnimNames", &gen21PickingOceanGame::windowHeaderAnimNames)
        .field("delayBetweenPickemReveals", &gen21PickingOceanGame::delayBetweenPickemReveals)
        .field("delayBeforeEndingBonus", &gen21PickingOceanGame::delayBeforeEndingBonus)
        .field("fadeTime", &gen21PickingOceanGame::fadeTime)
        .field("pickemMover", &gen21PickingOceanGame::pickemMover)
        .field("pickemShroud", &gen21PickingOceanGame::pickemShroud)
        .field("windowHeader", &gen21PickingOceanGame::windowHeader)
        .field("jackpotEffect", &gen21PickingOceanGame::jackpotEffect)
        .field("windowHeaders", &gen21PickingOceanGame::windowHeaders)
        .field("wheelObjectsToFade", &gen21PickingOceanGame::wheelObjectsToFade)
        .field("wheelObjectsToDeactivate", &gen21PickingOceanGame::wheelObjectsToDeactivate);
}

void gen21PickingOceanGame::setPickingGameState(int stageId, const List<int64_t>& progressivePoolValues)
{
    currentStage = stageId;
    // Both sounds are looked up once for the stage: the found sound plays in init, the matching
    // one at each animal pick.
    curFoundAnimalSoundName = entryOf(revealFoundAnimalSoundNames, stageId);
    curMatchingAnimalSoundName = entryOf(revealMatchingAnimalSoundNames, stageId);
}

void gen21PickingOceanGame::init(const Shared<PickemOutcome>& passedOutcome)
{
    // With three headers and stage 1, header 1 moves up while headers 0 and 2 fade.
    for (int i = 0; i < windowHeaders.count(); ++i)
        playOn(windowHeaders[i], i == currentStage ? windowHeaderMoveUpAnimationName : "fade");
    playOn(pickemMover, pickemMoverIntroAnimName);
    playOn(pickemShroud, pickemShroudIntroAnimName);
    playOn(windowHeader, entryOf(windowHeaderAnimNames, currentStage));
    PicksAtTheBet::takeOverTheMultiplier();
    setupStage();
    PickingGameUsingPickemOutcome::init(passedOutcome);
    // Started without waiting, so the wheel fades while the music changes and the picking game is
    // already set up.
    StartCoroutine(fadeWheelGame());
    Audio::switchMusicKeyImmediate(Audio::soundMap(pickemBGMusicAudioKey), 2);
    playMappedLater(curFoundAnimalSoundName, FOUND_ANIMAL_SOUND_DELAY);
    _didInit = true;
}

// Called from init and again after each pick, so the label follows currentNumPicks; a template
// without the label is fine.
void gen21PickingOceanGame::setupStage()
{
    if (currentNumPicksText)
        currentNumPicksText->setText(std::to_string(currentNumPicks));
}

Routine gen21PickingOceanGame::fadeWheelGame()
{
    // With a fadeTime of 0.5, an elapsed time of 0.25 gives an alpha of 0.5. A fadeTime of 0 skips
    // the loop, so there is no division by zero.
    for (float elapsed = 0; elapsed < fadeTime;) {
        elapsed += Time::delta();
        for (const Ref<SceneObject>& part : wheelObjectsToFade)
            fade(part, 1 - elapsed / fadeTime);
        co_yield nextFrame;
    }
    // The last step can overshoot: 0.55 of 0.5 seconds gives -0.1. This sets the alpha to exactly
    // 0, and also covers a fade with no steps.
    for (const Ref<SceneObject>& part : wheelObjectsToFade)
        fade(part, 0);
    // Switched off only now, as deactivating them earlier would cut the fade short for any part
    // they hold.
    for (const Ref<SceneObject>& part : wheelObjectsToDeactivate) {
        if (part)
            part->setActive(false);
    }
}

Routine gen21PickingOceanGame::pickMeAnimCallback()
{
    const Shared<PickGameButtonData> pick = getRandomPickMe();
    // No object may be left to shake, in which case this round does nothing.
    if (!pick)
        co_return;
    Audio::play(Audio::soundMap(pickemPickmeAudioKey));
    playOn(pick->animator, pickmeAnimationName);
    // Gives up one frame only and doesn't wait for the animation to finish.
    co_yield nextFrame;
}

Routine gen21PickingOceanGame::pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj)
{
    // Closed before the first wait, so no other press can take an entry while this one is being
    // shown.
    inputEnabled = false;
    // The picked object leaves the board here, so revealRemainingPicks later takes only objects
    // that weren't picked.
    const Shared<PickGameButtonData> pick = getPickGameButtonAndRemoveIt(buttonObj);
    // The entry is used unchecked, which relies on the input being open only while the outcome has
    // entries.
    const Shared<PickemPick> entry = outcome->getNextEntry();
    // Worked out once, so the amount on the object and the amount paid can't differ.
    const int64_t win = PicksAtTheBet::amountOf(entry->credits);

    Audio::play(Audio::soundMap(pickemPickSelectedAudioKey));
    pick->setNumberText(CreditsEconomy::convertCredits(win));
    // An empty group id marks a plain credits pick; any other is an animal. Both kinds pay the win
    // below.
    if (entry->groupId.empty()) {
        playMappedLater(pickemCreditsPickAudioKey, CREDITS_SOUND_DELAY);
        playOn(pick->animator, revealCreditAnimationName);
    } else {
        playMappedLater(pickemAnimalPickAudioKey, CREDITS_SOUND_DELAY);
        // Both delays count from now: the pick sound comes at 0.6 seconds and the animal's own at
        // 1.2.
        playMappedLater(curMatchingAnimalSoundName, ANIMAL_SOUND_DELAY);
        playOn(pick->animator, revealAnimalAnimationName);
        playOn(jackpotEffect, jackpotEffectAnimationName);
    }
    // The frame lets the animator enter the state just started before its length is read.
    co_yield nextFrame;
    // Half the animation is enough before the credits roll: a 2-second state waits 1 second.
    // Without an animator the credits follow at once.
    if (pick->animator)
        co_yield RuxoWaitForSeconds(pick->animator->currentLength() / 2);
    co_yield StartCoroutine(addCredits(win));

    --currentNumPicks;
    setupStage();
    co_yield RuxoWaitForSeconds(delayBetweenPickemReveals);

    // The outcome's entries decide whether play goes on; currentNumPicks only feeds the label.
    if (outcome->entryCount() > 0) {
        inputEnabled = true;
        co_return;
    }
    // The input stays closed from here on, through the reveals and the final delay.
    co_yield StartCoroutine(revealRemainingPicks());
    co_yield RuxoWaitForSeconds(delayBeforeEndingBonus);
    BonusGamePresenter::instance()->gameEnded();
}

Routine gen21PickingOceanGame::revealRemainingPicks()
{
    // Ends when the outcome has no more reveals, even if objects are left on the board.
    while (const Shared<PickemPick> reveal = outcome->getNextReveal()) {
        const Shared<PickGameButtonData> pick = removeNextPickGameButton();
        // More reveals than objects left: the rest have nowhere to show.
        if (!pick)
            break;
        // The grey amounts go through the same conversion as the paid ones, so the two can be
        // compared.
        pick->setGrayNumberText(CreditsEconomy::convertCredits(PicksAtTheBet::amountOf(reveal->credits)));
        playOn(pick->animator, reveal->groupId.empty() ? revealCreditGrayAnimationName : revealAnimalGrayAnimationName);
        // Unlike most boards, these sound even while the player skips through them.
        Audio::play(Audio::soundMap(revealNotChosenAudioKey));
        // Waits between reveals go through revealWait, not a plain timed wait, and the next object
        // is taken only after it ends.
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
    }
}

} // namespace casino

/*
 * Plays the hat-picking bonus, where each hat adds credits and the last one multiplies the total.
 * init lines up the first entry and a shuffled list of decoy multipliers, then starts three intro
 * routines side by side. Each press goes to plainPick, which fetches the next entry and changes
 * the scroll, or to crowPick, which ends the game; the choice depends on whether currentMultiplier
 * equals the outcome's final one. inputEnabled is off from a press until plainPick has shown the
 * next multiplier, so picks cannot overlap.
 */
#include "games/osa02/osa02HatPickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/collections/CommonDataStructures.h"
#include "core/scene/CommonSceneObject.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(osa02HatPickem, PickingGame<PickemOutcome>);

namespace {

void playOn(const Ref<Animator>& animator, const char* state)
{
    if (animator)
        animator->play(state);
}

void showCredits(const PickGameButtonData& hat, int64_t credits)
{
    // A hat counts in credits of the smallest bet; it shows what they pay at the bet played.
    const std::string text = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits));
    // The number and its outline are separate labels and must carry the same text.
    PickGameButtonData::setLabelText(hat.revealNumberLabel, text);
    PickGameButtonData::setLabelText(hat.revealNumberOutlineLabel, text);
}

} // namespace

void osa02HatPickem::describe(Description<osa02HatPickem>& type)
{
    type.field("instructionGo", &osa02HatPickem::instructionGo)
        .field("scrollAnimator", &osa02HatPickem::scrollAnimator)
        .field("multiplierLabel", &osa02HatPickem::multiplierLabel)
        .field("floatingMultiplier", &osa02HatPickem::floatingMultiplier)
        .field("floatingMultiplierLabel", &osa02HatPickem::floatingMultiplierLabel)
        .field("INSTRUCTIONS_START_Y_POS", &osa02HatPickem::INSTRUCTIONS_START_Y_POS)
        .field("INSTRUCTIONS_WAIT_FOR_INTRO", &osa02HatPickem::INSTRUCTIONS_WAIT_FOR_INTRO)
        .field("INSTRUCTIONS_INTRO_DUR", &osa02HatPickem::INSTRUCTIONS_INTRO_DUR)
        .field("HAT_INTRO_GROW_DUR", &osa02HatPickem::HAT_INTRO_GROW_DUR)
        .field("HAT_INTRO_GROW_TO_NEXT_DUR", &osa02HatPickem::HAT_INTRO_GROW_TO_NEXT_DUR)
        .field("HAT_INTRO_TO_MULTIPLIER_DUR", &osa02HatPickem::HAT_INTRO_TO_MULTIPLIER_DUR)
        .field("HAT_MULTIPLIER_TO_MUSIC_DUR", &osa02HatPickem::HAT_MULTIPLIER_TO_MUSIC_DUR)
        .field("PICK_ME_SHAKE_TO_STILL_DUR", &osa02HatPickem::PICK_ME_SHAKE_TO_STILL_DUR)
        .field("HAT_PICK_TO_SCROLL_DUR", &osa02HatPickem::HAT_PICK_TO_SCROLL_DUR)
        .field("HAT_SCROLL_TO_MULTIPLIER_DUR", &osa02HatPickem::HAT_SCROLL_TO_MULTIPLIER_DUR)
        .field("HAT_MULTIPLIER_TO_NEXT_DUR", &osa02HatPickem::HAT_MULTIPLIER_TO_NEXT_DUR)
        .field("HAT_LAST_TO_FLY_DUR", &osa02HatPickem::HAT_LAST_TO_FLY_DUR)
        .field("HAT_FLY_TO_TA_DA_DUR", &osa02HatPickem::HAT_FLY_TO_TA_DA_DUR)
        .field("HAT_TA_DA_TO_FINAL_SCORE_DUR", &osa02HatPickem::HAT_TA_DA_TO_FINAL_SCORE_DUR)
        .field("HAT_MULTIPLIER_DY", &osa02HatPickem::HAT_MULTIPLIER_DY)
        .field("HAT_MULTIPLIER_FADE_DUR", &osa02HatPickem::HAT_MULTIPLIER_FADE_DUR)
        .field("HAT_FINAL_SCORE_TO_FINISH", &osa02HatPickem::HAT_FINAL_SCORE_TO_FINISH)
        .field("HAT_REVEAL_GRAY_COLOR", &osa02HatPickem::HAT_REVEAL_GRAY_COLOR)
        .field("HAT_GRAY_TO_REVEAL_DUR", &osa02HatPickem::HAT_GRAY_TO_REVEAL_DUR)
        .field("HAT_REVEAL_TO_NEXT_DUR", &osa02HatPickem::HAT_REVEAL_TO_NEXT_DUR)
        .field("HATS_TO_END_DUR", &osa02HatPickem::HATS_TO_END_DUR);
}

void osa02HatPickem::init()
{
    PickingGame::init();
    // A pick before the scroll shows its first decoy would be weighed against the starting multiplier of 1, which
    // may be the final one, so the hats wait for the scroll.
    inputEnabled = false;
    Audio::play(PICKEM_INTRO_VO);
    Audio::play(CROW_FLIES_IN_SOUND);

    const int hats = getButtonLengthInRound();
    // Hats start inactive and almost at zero scale, so HatIntro can switch each one on and grow it
    // to full size.
    for (int i = 0; i < hats; ++i) {
        if (const Ref<SceneObject> hat = getButtonUsingIndexAndRound(i)) {
            hat->setActive(false);
            hat->transform()->setLocalScale({0.01f, 0.01f, 0.01f});
        }
    }
    // The entry for the first press is fetched here, and plainPick fetches each later one, so
    // pickemPick is one step ahead of the player.
    pickemPick = outcome->getNextEntry();

    // The final multiplier is left out because showing it as a decoy would turn the next press
    // into the crow pick too early. With 5 hats and a final multiplier of 3 the decoys are 1, 2,
    // 4, 5 and 6, one for each hat. A final value above 6 would leave all six numbers.
    randomMultipliers.clear();
    for (int value = 1; value <= hats + 1; ++value) {
        if (value != outcome->finalMultiplier)
            randomMultipliers.push_back(value);
    }
    CommonDataStructures::shuffleList(randomMultipliers);

    // Started last, since ScrollIntro takes from the decoy list filled above.
    StartCoroutine(ScrollIntro());
    StartCoroutine(TitleIntro());
    StartCoroutine(HatIntro());
}

int osa02HatPickem::takeDecoy()
{
    // Taking a decoy removes it, so none comes twice; an empty list falls back to 1.
    return randomMultipliers.empty() ? 1 : randomMultipliers.takeAt(0);
}

void osa02HatPickem::showMultiplier(int64_t multiplier)
{
    PickGameButtonData::setLabelText(multiplierLabel, CommonText::formatNumber(multiplier));
}

Routine osa02HatPickem::ScrollIntro()
{
    co_yield RuxoWaitForSeconds(HAT_INTRO_TO_MULTIPLIER_DUR);
    // The first multiplier comes from the decoys, not from the first entry, and input opens only
    // once it is stored and shown. With the default times that is after 1 second, while later hats
    // may still be coming in.
    currentMultiplier = takeDecoy();
    showMultiplier(currentMultiplier);
    inputEnabled = true;
    co_yield RuxoWaitForSeconds(HAT_MULTIPLIER_TO_MUSIC_DUR);
}

Routine osa02HatPickem::TitleIntro()
{
    co_yield RuxoWaitForSeconds(INSTRUCTIONS_WAIT_FOR_INTRO);
    if (!instructionGo)
        co_return;
    // The resting place has to be read before the title is moved to its starting height, as the
    // tween returns to it.
    const Vec3 home = instructionGo->transform()->localPosition();
    instructionGo->transform()->setLocalPosition({0, INSTRUCTIONS_START_Y_POS, 0});
    Tween::moveTo(instructionGo, home, {.time = INSTRUCTIONS_INTRO_DUR, .ease = Ease::Linear, .local = true});
    co_yield RuxoWaitForSeconds(INSTRUCTIONS_INTRO_DUR);
}

Routine osa02HatPickem::HatIntro()
{
    const int hats = getButtonLengthInRound();
    for (int i = 0; i < hats; ++i) {
        const Ref<SceneObject> hat = getButtonUsingIndexAndRound(i);
        if (!hat)
            continue;
        hat->setActive(true);
        Tween::scaleTo(hat, Vec3{1, 1, 1}, {.time = HAT_INTRO_GROW_DUR});
        // The default step of 0.8 seconds is shorter than the 1 second of growth, so neighbouring
        // hats overlap. With 5 hats the music starts after about 4 seconds. An empty slot is
        // passed over without a wait.
        co_yield RuxoWaitForSeconds(HAT_INTRO_GROW_TO_NEXT_DUR);
    }
    Audio::playMusic(PICKEM_BG_MUSIC, 2, 0, false);
    Audio::switchMusicKey(PICKEM_BG_MUSIC, -1);
}

Routine osa02HatPickem::pickMeAnimCallback()
{
    const Shared<PickGameButtonData> hat = getRandomPickMe();
    if (!hat)
        co_return;
    playOn(hat->animator, HAT_PICK_ME_ANIM);
    Audio::play(PICK_ME_SOUND);
    co_yield RuxoWaitForSeconds(PICK_ME_SHAKE_TO_STILL_DUR);
    // The hat may have been picked or revealed during the shake; setting it to still then would
    // cut off its reveal animation.
    if (isButtonAvailableToSelect(hat))
        playOn(hat->animator, HAT_STILL_ANIM);
}

// The number is put on the hat before either routine plays the animation that shows it. The
// comparison uses the multiplier on the scroll at the moment of the press. Without an entry the
// hat counts as a plain pick worth 0 credits.
Routine osa02HatPickem::pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj)
{
    inputEnabled = false;
    const int index = getButtonIndex(buttonObj);
    removeButtonFromSelectableList(buttonObj);
    const Shared<PickGameButtonData> hat = getPickGameButton(index);
    const int64_t credits = pickemPick ? pickemPick->credits : 0;
    if (hat)
        showCredits(*hat, credits);
    if (!pickemPick || currentMultiplier != outcome->finalMultiplier)
        co_yield StartCoroutine(plainPick(buttonObj, credits));
    else
        co_yield StartCoroutine(crowPick(buttonObj, credits));
}

Routine osa02HatPickem::plainPick(Ref<SceneObject> hat, int64_t credits)
{
    const Shared<PickGameButtonData> data = getPickGameButton(getButtonIndex(hat));
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    playOn(data ? data->animator : nullptr, HAT_REVEAL_NUMBER_ANIM);
    Audio::play(PICK_SOUND);
    co_yield RuxoWaitForSeconds(HAT_PICK_TO_SCROLL_DUR);

    // The count-up gets the old and new totals before currentPayout changes; adding first would
    // count the credits twice in the display.
    StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + credits));
    presenter->currentPayout += credits;

    playOn(scrollAnimator, SCROLL_TURN_ANIM);
    Audio::play(MULTIPLIER_SOUND);
    co_yield RuxoWaitForSeconds(HAT_SCROLL_TO_MULTIPLIER_DUR);

    // Fetched after the score is paid, since from here on pickemPick stands for the next hat.
    pickemPick = outcome->getNextEntry();
    // An outcome whose entries run out before its crow ends here, paying what was won without a multiplier.
    if (!pickemPick) {
        co_yield StartCoroutine(revealHats());
        presenter->gameEnded();
        co_return;
    }
    // An entry with a multiplier of 0 has none of its own and shows a decoy. When the value equals
    // the final multiplier, the next press becomes the crow pick.
    currentMultiplier = pickemPick->multiplier != 0 ? pickemPick->multiplier : takeDecoy();
    showMultiplier(currentMultiplier);
    co_yield RuxoWaitForSeconds(HAT_MULTIPLIER_TO_NEXT_DUR);

    playOn(scrollAnimator, SCROLL_STILL_ANIM);
    inputEnabled = true;
}

Routine osa02HatPickem::crowPick(Ref<SceneObject> hat, int64_t credits)
{
    const Shared<PickGameButtonData> data = getPickGameButton(getButtonIndex(hat));
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    playOn(data ? data->animator : nullptr, HAT_REVEAL_CROW_ANIM);
    Audio::play(PICK_SOUND);
    // The remaining hats are revealed while the crow's own sequence goes on; plainPick instead
    // waits for them before it ends the game.
    StartCoroutine(revealHats());
    co_yield RuxoWaitForSeconds(HAT_PICK_TO_SCROLL_DUR);

    StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + credits));
    presenter->currentPayout += credits;
    co_yield RuxoWaitForSeconds(HAT_LAST_TO_FLY_DUR);

    playOn(scrollAnimator, SCROLL_END_ANIM);
    Audio::play(CROW_FLIES_OUT_SOUND);
    co_yield RuxoWaitForSeconds(HAT_FLY_TO_TA_DA_DUR);

    Audio::play(HAT_TA_DA);
    co_yield RuxoWaitForSeconds(HAT_TA_DA_TO_FINAL_SCORE_DUR);

    if (floatingMultiplier) {
        floatingMultiplier->setActive(true);
        PickGameButtonData::setLabelText(floatingMultiplierLabel, CommonText::formatNumber(currentMultiplier));
        Tween::moveBy(floatingMultiplier, Vec3{0, HAT_MULTIPLIER_DY, 0},
            {.time = HAT_MULTIPLIER_FADE_DUR, .ease = Ease::Linear, .local = true});
        Tween::value(floatingMultiplier, 1.0f, 0.0f, {this, &osa02HatPickem::updateFloatingMultiplierMultiLabelAlpha},
            {.time = HAT_MULTIPLIER_FADE_DUR, .ease = Ease::Linear});
    }
    // The hat's credits are added before multiplying: 100 won earlier plus 50 here at a multiplier
    // of 3 gives 450. The total is changed only after the count-up, whose arguments need the
    // unmultiplied value.
    co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout * currentMultiplier));
    presenter->currentPayout *= currentMultiplier;

    co_yield RuxoWaitForSeconds(HAT_FINAL_SCORE_TO_FINISH);
    presenter->gameEnded();
}

// Stops when either the reveals or the selectable hats run out. With the default times, 4 hats
// with a reveal each take 0.5 + 4 x 0.25 + 1 = 2.5 seconds when nothing is skipped.
Routine osa02HatPickem::revealHats()
{
    Shared<PickemPick> reveal = outcome->getNextReveal();
    for (const Ref<SceneObject>& hat : pickmeButtonList[currentStage])
        CommonSceneObject::colorUISceneObject(hat, HAT_REVEAL_GRAY_COLOR, false);
    co_yield RuxoWaitForSeconds(HAT_GRAY_TO_REVEAL_DUR);
    while (reveal && anyButtonsAvailableToSelect()) {
        revealHat(reveal);
        co_yield StartCoroutine(revealWait->wait(HAT_REVEAL_TO_NEXT_DUR));
        reveal = outcome->getNextReveal();
    }
    co_yield RuxoWaitForSeconds(HATS_TO_END_DUR);
}

void osa02HatPickem::revealHat(const Shared<PickemPick>& pickemReveal)
{
    const Ref<SceneObject> button = grabNextButtonAndRemoveIt();
    const int index = getButtonIndex(button);
    const Shared<PickGameButtonData> hat = button ? getPickGameButton(index) : nullptr;
    if (!hat)
        return;
    showCredits(*hat, pickemReveal->credits);
    grayOutRevealText(index);
    playOn(hat->animator, HAT_REVEAL_NUMBER_ANIM);
    // Skipped reveals follow one another quickly, so they stay silent rather than pile up their
    // sounds.
    if (!revealWait->isSkipping)
        Audio::play(Audio::soundMap(HAT_REVEAL_SOUND));
}

void osa02HatPickem::updateFloatingMultiplierMultiLabelAlpha(float alpha)
{
    CommonSceneObject::alphaUISceneObject(floatingMultiplier, alpha);
}

} // namespace casino

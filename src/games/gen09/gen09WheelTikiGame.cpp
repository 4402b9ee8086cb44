/*
 * Plays the tiki wheel from its timed intro, through the spin, to a credit payout or the hand-over
 * to the picks. The intro brings in the scenery and then offers the spin; a swipe, a click or the
 * spin itself marks the spin as begun, which keeps the intro from offering it afterwards. When the
 * wheel stops, a credit slice rolls up and ends there. Another slice is looked up in the character
 * table, and its jackpot box stays on screen while the rest fades, then flies to its place in the
 * picks. Sounds and animations come from the dressing filled in by the constructor.
 */
#include "games/gen09/gen09WheelTikiGame.h"

#include "bonus/BonusGameManager.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/scene/CommonSceneObject.h"
#include "games/gen09/gen09PickemTikiGame.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/Button.h"
#include "slots/data/SlotOutcome.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(gen09WheelTikiGame, WheelGameIntoPickingGame);

namespace {

// Local z given to the winning box before it flies; its x and y are kept.
constexpr float BOX_DEPTH_IN_FLIGHT = -7;

// Hands out a reference to a static that is built on the first call. The dressing keeps its
// address, so the table has to live as long as any wheel does.
const gen09WheelTikiGame::CharacterTable& tikiCharacters()
{
    // Two keys lead to each character, and the digit that ends a key is not the index:
    // "gen09_common_pickem_5" gives 0 and "gen39_common_pickem_3" gives 4.
    static const gen09WheelTikiGame::CharacterTable table{{"gen09_common_pickem_5", 0}, {"gen39_common_pickem_5", 0},
        {"gen09_common_pickem_4", 1}, {"gen39_common_pickem_4", 1}, {"gen09_common_pickem_2", 2},
        {"gen39_common_pickem_2", 2}, {"gen09_common_pickem_1", 3}, {"gen39_common_pickem_1", 3},
        {"gen09_common_pickem_3", 4}, {"gen39_common_pickem_3", 4}};
    return table;
}

// For keys that go through the sound map first; playKey takes names that are played as they are.
// Both read the first character to detect an empty key, so a key may be empty but not null.
void playMapped(const char* key)
{
    if (*key)
        Audio::play(Audio::soundMap(key));
}

void playKey(const char* key)
{
    if (*key)
        Audio::play(key);
}

void setAlpha(const Ref<SceneObject>& object, float alpha)
{
    CommonSceneObject::alphaSceneObject(object, alpha);
    WidgetExt::fadeSceneObject(object, alpha);
}

} // namespace

void gen09WheelTikiGame::describe(Description<gen09WheelTikiGame>& type)
{
    type.field("WAIT_TO_SHOW_MOON", &gen09WheelTikiGame::WAIT_TO_SHOW_MOON)
        .field("WAIT_FOR_MOON", &gen09WheelTikiGame::WAIT_FOR_MOON)
        .field("WAIT_FOR_INTRO_SPACESHIP", &gen09WheelTikiGame::WAIT_FOR_INTRO_SPACESHIP)
        .field("DIST_TO_MOVE_WHEEL_ON", &gen09WheelTikiGame::DIST_TO_MOVE_WHEEL_ON)
        .field("TIME_TO_MOVE_WHEEL_ON", &gen09WheelTikiGame::TIME_TO_MOVE_WHEEL_ON)
        .field("WAIT_FOR_WHEEL", &gen09WheelTikiGame::WAIT_FOR_WHEEL)
        .field("WAIT_TO_LAUNCH_AMBIENT_SPACESHIP", &gen09WheelTikiGame::WAIT_TO_LAUNCH_AMBIENT_SPACESHIP)
        .field("WAIT_TO_FLASH_DUR", &gen09WheelTikiGame::WAIT_TO_FLASH_DUR)
        .field("FADE_IN_FLASH_DUR", &gen09WheelTikiGame::FADE_IN_FLASH_DUR)
        .field("MAX_FLASH_ALPHA", &gen09WheelTikiGame::MAX_FLASH_ALPHA)
        .field("SHOW_FLASH_DUR", &gen09WheelTikiGame::SHOW_FLASH_DUR)
        .field("FADE_OUT_FLASH_DUR", &gen09WheelTikiGame::FADE_OUT_FLASH_DUR)
        .field("PAUSE_BEFORE_CHARACTER_SLIDE_IN", &gen09WheelTikiGame::PAUSE_BEFORE_CHARACTER_SLIDE_IN)
        .field("TIME_TO_SLIDE_IN_PROGRESSIVE", &gen09WheelTikiGame::TIME_TO_SLIDE_IN_PROGRESSIVE)
        .field("PROGRESSIVE_END_X", &gen09WheelTikiGame::PROGRESSIVE_END_X)
        .field("FINAL_DEGREE_ADJUST", &gen09WheelTikiGame::FINAL_DEGREE_ADJUST)
        .field("TIME_BEFORE_SETTING_UP_PICK", &gen09WheelTikiGame::TIME_BEFORE_SETTING_UP_PICK)
        .field("TIME_TO_MOVE_PROGRESSIVE", &gen09WheelTikiGame::TIME_TO_MOVE_PROGRESSIVE)
        .field("TIME_TO_FADE_OUT_WHEEL_STUFF", &gen09WheelTikiGame::TIME_TO_FADE_OUT_WHEEL_STUFF)
        .field("moon", &gen09WheelTikiGame::moon)
        .field("introSpaceship", &gen09WheelTikiGame::introSpaceship)
        .field("wheelSpaceship", &gen09WheelTikiGame::wheelSpaceship)
        .field("ambientSpaceship", &gen09WheelTikiGame::ambientSpaceship)
        .field("wheelObjToSlideIn", &gen09WheelTikiGame::wheelObjToSlideIn)
        .field("progessiveContainers", &gen09WheelTikiGame::progessiveContainers)
        .field("spinButtonAnimator", &gen09WheelTikiGame::spinButtonAnimator)
        .field("spinButtonFlashSprite", &gen09WheelTikiGame::spinButtonFlashSprite)
        .field("jackpotLocationInPickem", &gen09WheelTikiGame::jackpotLocationInPickem)
        .field("slideInPickBackground", &gen09WheelTikiGame::slideInPickBackground)
        .field("wheelWinFrame", &gen09WheelTikiGame::wheelWinFrame)
        .field("wheelWinText", &gen09WheelTikiGame::wheelWinText)
        .field("winCharacterAnimators", &gen09WheelTikiGame::winCharacterAnimators);
}

gen09WheelTikiGame::gen09WheelTikiGame()
{
    // The click music and the stop sound are keys for the sound map, the other sounds are direct
    // names. A member left out of this list would keep its default from the struct, and the order
    // has to follow the declaration.
    dressing = {.characters = &tikiCharacters(),
        .voiceOvers = WIN_CHARACTER_VOS,
        .winAnimations = WIN_CHARACTER_ANIM_NAMES,
        .spinButtonAnimation = "SpinButton_Ani",
        .spinClickMusic = "wheel_slows_music",
        .swooshSound = "WheelCharacterSwooshTiki",
        .stopSound = "wheel_stops",
        .revealCharacterSound = "WheelSpinRevealCharacterTiki",
        .revealCreditSound = "WheelSpinRevealCreditTiki",
        .transitionSound = "WheelTransition2PickTiki",
        .scrollOnSound = "PickScrollOnTiki",
        .hidesSpinButton = true};
}

void gen09WheelTikiGame::init()
{
    StartCoroutine(doIntroAnimation());
    WheelGame::init();
}

float gen09WheelTikiGame::getFinalSpinDegress()
{
    // With 36 degrees to a slice, index 3 and the default adjustment of 18 give 3 * 36 - 18 = 90;
    // index 0 gives -18.
    return static_cast<float>(wheelPick->winIndex) * degreesPerSlice - FINAL_DEGREE_ADJUST;
}

int gen09WheelTikiGame::characterOf(std::string_view bonusGameKey) const
{
    // The map's transparent comparison lets a string_view be looked up without building a string.
    // The match is exact, and a key that is not in the table gives -1.
    const auto found = dressing.characters->find(bonusGameKey);
    return found == dressing.characters->end() ? NO_CHARACTER : found->second;
}

// With the default times the moon appears at 1 second, the first spaceship at 6, the wheel starts
// to move at 7, the spin is offered at 9, and the ambient spaceship follows at 11.
Routine gen09WheelTikiGame::doIntroAnimation()
{
    Audio::play("VolcanoLoop");
    co_yield RuxoWaitForSeconds(WAIT_TO_SHOW_MOON);
    if (moon)
        show(moon->sceneObject(), true);
    co_yield RuxoWaitForSeconds(WAIT_FOR_MOON);
    if (introSpaceship)
        show(introSpaceship->sceneObject(), true);
    co_yield RuxoWaitForSeconds(WAIT_FOR_INTRO_SPACESHIP);

    // Not awaited, so the boxes slide in while the wheel moves. By default, five boxes need 0.25 +
    // 5 * 0.25 = 1.5 seconds, the same as the wheel.
    StartCoroutine(moveProgressiveContainersOn());
    // Shared by the spaceship and the wheel, so that both cover the same distance in the same time
    // and stay together.
    const TweenOptions wheelMove{.time = TIME_TO_MOVE_WHEEL_ON, .ease = Ease::Linear, .local = true};
    if (wheelSpaceship) {
        show(wheelSpaceship->sceneObject(), true);
        Tween::moveBy(wheelSpaceship->sceneObject(), Vec3{0, DIST_TO_MOVE_WHEEL_ON, 0}, wheelMove);
    }
    if (wheelObjToSlideIn)
        Tween::moveBy(wheelObjToSlideIn, Vec3{0, DIST_TO_MOVE_WHEEL_ON, 0}, wheelMove);
    // Has to outlast the move started above, 2 seconds against 1.5 by default, so that the wheel
    // is at rest when swiping is set up.
    co_yield RuxoWaitForSeconds(WAIT_FOR_WHEEL);

    if (!hasSpinBegun) {
        initSwipeableWheel();
        // Started under a name, because that name is what stopFlashingSpinButton uses to end it.
        StartCoroutine(FLASH_ROUTINE_NAME, animateSpinButtonFlash());
    }
    co_yield RuxoWaitForSeconds(WAIT_TO_LAUNCH_AMBIENT_SPACESHIP);
    if (ambientSpaceship)
        show(ambientSpaceship->sceneObject(), true);
    Audio::switchMusicKeyImmediate(Audio::soundMap("wheel_click_to_spin"), 2);
}

Routine gen09WheelTikiGame::moveProgressiveContainersOn()
{
    co_yield RuxoWaitForSeconds(PAUSE_BEFORE_CHARACTER_SLIDE_IN);
    // From the last box to the first, one at a time, since each tween is awaited before the next
    // begins. An empty entry is passed over without a sound or a delay.
    for (int i = progessiveContainers.count() - 1; i >= 0; --i) {
        if (!progessiveContainers[i])
            continue;
        Audio::play(dressing.swooshSound);
        co_yield RuxoTweenYieldInstruction(Tween::moveTo(progessiveContainers[i], Axes::x(PROGRESSIVE_END_X),
            {.time = TIME_TO_SLIDE_IN_PROGRESSIVE, .ease = Ease::Linear, .local = true}));
    }
}

// Has no end of its own once the sprite exists, so it runs until it is stopped by name. One round
// takes 2 + 1 + 0.1 + 1 = 4.1 seconds with the default times.
Routine gen09WheelTikiGame::animateSpinButtonFlash()
{
    if (!spinButtonFlashSprite)
        co_return;
    show(spinButtonFlashSprite->sceneObject(), true);
    // The sprite is shown fully transparent, so nothing flashes up before the first fade.
    updateSpinButtonFlashAlpha(0);
    const Delegate<void(float)> apply{this, &gen09WheelTikiGame::updateSpinButtonFlashAlpha};
    for (;;) {
        co_yield RuxoWaitForSeconds(WAIT_TO_FLASH_DUR);
        // The tween runs on its own, so the wait after it has to use the same duration. It is tied
        // to the wheel's own object, which is also what stopFlashingSpinButton passes to stop it.
        Tween::value(sceneObject(), 0.0f, MAX_FLASH_ALPHA, apply, {.time = FADE_IN_FLASH_DUR, .ease = Ease::Linear});
        co_yield RuxoWaitForSeconds(FADE_IN_FLASH_DUR);
        co_yield RuxoWaitForSeconds(SHOW_FLASH_DUR);
        Tween::value(sceneObject(), MAX_FLASH_ALPHA, 0.0f, apply, {.time = FADE_OUT_FLASH_DUR, .ease = Ease::Linear});
        co_yield RuxoWaitForSeconds(FADE_OUT_FLASH_DUR);
    }
}

void gen09WheelTikiGame::updateSpinButtonFlashAlpha(float alpha)
{
    if (spinButtonFlashSprite)
        spinButtonFlashSprite->setAlpha(alpha);
}

void gen09WheelTikiGame::stopFlashingSpinButton()
{
    // This ends the loop and with it all later fades. The early return below loses nothing, since
    // without a sprite the loop never started a fade.
    StopCoroutine(FLASH_ROUTINE_NAME);
    if (!spinButtonFlashSprite)
        return;
    // A fade still under way would light the sprite again.
    Tween::stop(sceneObject());
    spinButtonFlashSprite->setAlpha(0);
    show(spinButtonFlashSprite->sceneObject(), false);
}

void gen09WheelTikiGame::onSwipeStart()
{
    // Set first, so that an intro still running skips its offer of the spin.
    hasSpinBegun = true;
    stopFlashingSpinButton();
    WheelGameIntoPickingGame::onSwipeStart();
}

Routine gen09WheelTikiGame::onSpinClickedCoroutine()
{
    hasSpinBegun = true;
    if (*dressing.spinClickMusic)
        Audio::switchMusicKeyImmediate(Audio::soundMap(dressing.spinClickMusic), 2);
    stopFlashingSpinButton();
    if (spinButtonAnimator)
        spinButtonAnimator->play(dressing.spinButtonAnimation);
    // Tells processSpin that the button has already been animated for this spin, so it is not
    // played a second time.
    isButtonAnimPlayed = true;
    co_yield StartCoroutine(startSpinFromClickCoroutine());
}

Routine gen09WheelTikiGame::processSpin()
{
    hasSpinBegun = true;
    // Still false when the spin did not come from a click; the button then gets its animation
    // here.
    if (!isButtonAnimPlayed) {
        if (spinButtonAnimator)
            spinButtonAnimator->play(dressing.spinButtonAnimation);
        isButtonAnimPlayed = true;
    }
    co_yield StartCoroutine(WheelGameIntoPickingGame::processSpin());
}

Routine gen09WheelTikiGame::onWheelSpinCompleteCoroutine()
{
    playMapped(dressing.stopSound);
    // An index outside the list of wins falls back to the pick itself, so the credits and the
    // bonus game are then read from there.
    const Shared<WheelPick> slice =
        wheelPick->wins.hasIndex(wheelPick->winIndex) ? wheelPick->wins[wheelPick->winIndex] : wheelPick;
    // Credits decide first: a slice that has them never reaches the picks. The rollup is started
    // and not awaited, so this routine ends at once.
    if (slice->credits > 0) {
        playKey(dressing.revealCreditSound);
        StartCoroutine(rollupAndEnd());
        co_return;
    }

    pickemOutcome = makeShared<PickemOutcome>(
        SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, wheelPick->bonusGame, true, false));
    const int character = characterOf(slice->bonusGame);
    const bool isKnown = character != NO_CHARACTER;
    // A key outside the table has no character to celebrate or jackpot to fly over, but its picks are still owed.
    if (!isKnown)
        logError("gen09WheelTikiGame - the slice's bonus game \"" + slice->bonusGame
            + "\" names no character, so the picks start without one.");
    playKey(dressing.revealCharacterSound);
    // The known check has to come first, as -1 must not reach the animation array. The animators
    // are a list of their own length and are therefore checked separately.
    if (isKnown && winCharacterAnimators.hasIndex(character) && winCharacterAnimators[character])
        winCharacterAnimators[character]->play(dressing.winAnimations[character]);
    co_yield StartCoroutine(showWinSliceAnimation());

    // Both branches hold for the same time, as celebrateCharacter ends with this wait too.
    if (isKnown)
        co_yield StartCoroutine(celebrateCharacter(character));
    else
        co_yield RuxoWaitForSeconds(TIME_BEFORE_SETTING_UP_PICK);

    playKey(dressing.transitionSound);
    // Comes before the transition, because the picking game chooses its faces and titles from the
    // character when it is initialised. A character without a pool value is handed over with a
    // jackpot of 0.
    if (isKnown)
        handCharacterToPickingGame(
            character, progressivePoolValues.hasIndex(character) ? progressivePoolValues[character] : 0);
    // An unknown character is passed on as -1, which equals no box index, so all the boxes fade.
    co_yield StartCoroutine(fadeOutWheelAndNonWonProgressives(character));
    if (isKnown)
        co_yield StartCoroutine(flyJackpotBoxToPicks(character));
    co_yield StartCoroutine(slideInPickingBackground());
    // The sliding background has done its work once it is in place, and is hidden right before the
    // picking game takes over.
    show(slideInPickBackground, false);
    transitionToPickingGame();
}

Routine gen09WheelTikiGame::celebrateCharacter(int character)
{
    // Indexes the array without a check, so callers may pass only a character found in the table.
    playKey(dressing.voiceOvers[character]);
    if (!progressivePoolEffects.empty() && progressivePoolEffects.hasIndex(character))
        CommonSceneObject::parentsFirstSetActive(progressivePoolEffects[character], true);
    co_yield RuxoWaitForSeconds(TIME_BEFORE_SETTING_UP_PICK);
}

void gen09WheelTikiGame::handCharacterToPickingGame(int character, int64_t jackpot)
{
    // Yields null for a picking game of another type, and nothing is handed over then.
    const Ref<gen09PickemTikiGame> picks = pickingGame.as<gen09PickemTikiGame>();
    if (!picks)
        return;
    // The table's numbers 0 to 4 are the same as the enum's values, which is what makes the cast
    // valid.
    picks->selectedCharacter = static_cast<gen09PickemTikiGame::CharacterEnum>(character);
    picks->setJackpotText(jackpot);
}

Routine gen09WheelTikiGame::fadeOutWheelAndNonWonProgressives(int selectedCharacter)
{
    show(wheelWinFrame, false);
    show(wheelWinText, false);
    if (dressing.hidesSpinButton && spinButton)
        show(spinButton->sceneObject(), false);

    // The winning box is kept out of this list, since it is still to fly to the picks.
    List<Ref<SceneObject>> fading{wheelObjToSlideIn};
    for (int i = 0; i < progessiveContainers.count(); ++i) {
        if (i != selectedCharacter)
            fading.push_back(progessiveContainers[i]);
    }
    for (float elapsed = 0; elapsed < TIME_TO_FADE_OUT_WHEEL_STUFF;) {
        // Time is added before the alpha is worked out, so the last pass may overshoot: with 1
        // second and frames of 0.3 the values are 0.7, 0.4, 0.1 and -0.2. The loop after this one
        // settles them at 0. A fade time of 0 skips this loop, and with it the division.
        elapsed += Time::delta();
        const float alpha = 1 - elapsed / TIME_TO_FADE_OUT_WHEEL_STUFF;
        for (const Ref<SceneObject>& part : fading)
            setAlpha(part, alpha);
        co_yield nextFrame;
    }
    for (const Ref<SceneObject>& part : fading)
        setAlpha(part, 0);
    // Only the wheel is switched off; the faded boxes stay active at zero alpha.
    show(wheelObjToSlideIn, false);
}

Routine gen09WheelTikiGame::flyJackpotBoxToPicks(int character)
{
    const Ref<SceneObject> box = progessiveContainers.hasIndex(character) ? progessiveContainers[character] : nullptr;
    if (!box || !jackpotLocationInPickem)
        co_return;
    const Vec3 local = box->transform()->localPosition();
    box->transform()->setLocalPosition({local.x, local.y, BOX_DEPTH_IN_FLIGHT});
    // World positions, unlike the local ones used for the slides, so the box and its target need
    // not share a parent. The box's own z is read after its depth was changed, which keeps the
    // flight in x and y.
    const Vec3 goal = jackpotLocationInPickem->transform()->position();
    co_yield RuxoTweenYieldInstruction(Tween::moveTo(box, Vec3{goal.x, goal.y, box->transform()->position().z},
        {.time = TIME_TO_MOVE_PROGRESSIVE, .ease = Ease::Linear}));
}

Routine gen09WheelTikiGame::slideInPickingBackground()
{
    // Without a background there is no sound and no wait, and the caller goes straight on to the
    // transition.
    if (!slideInPickBackground)
        co_return;
    show(slideInPickBackground, true);
    playKey(dressing.scrollOnSound);
    // Moves to local y 0, so the background has to be placed away from there to be seen sliding.
    // It takes as long as the flight of the jackpot box.
    co_yield RuxoTweenYieldInstruction(Tween::moveTo(
        slideInPickBackground, Axes::y(0), {.time = TIME_TO_MOVE_PROGRESSIVE, .ease = Ease::Linear, .local = true}));
}

} // namespace casino

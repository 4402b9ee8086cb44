/*
 * Runs a two-stage picking bonus in which an ammo box fixes the number of shots and each shot then
 * breaks one jug. The ammo press loads the pickem outcome named by the wheel pick, and its entry
 * count becomes numShots, so one entry is ready for each shot. Each jug press pays the entry
 * fetched beforehand and then fetches the next, until the shots run out and the leftover jugs are
 * shown. A press turns inputEnabled off, and it comes back on only when the jug stage starts or
 * the next entry is ready.
 */
#include "games/bbh01/bbh01Pickem.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/scene/CommonSceneObject.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(bbh01Pickem, PickingGame<WheelOutcome>);

// The count the player gets is struck from a copy of this list and the rest go on the other boxes:
// a pick of 7 leaves 5 and 9.
const List<int> bbh01Pickem::POSSIBLE_NUM_SHOTS{5, 7, 9};

namespace {

constexpr int AMMO_STAGE = 0;
constexpr int JUGS_STAGE = 1;

void playState(const Ref<Animator>& animator, const std::string& state)
{
    if (animator)
        animator->play(state);
}

std::string shotsText(int shots)
{
    return Localize::text("{0}_shots", CommonText::formatNumber(shots));
}

std::string creditsText(int64_t credits)
{
    // The amount passes through paidFor before it is formatted, so callers hand in the outcome's
    // own credits and the same conversion reaches each label.
    return CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true);
}

/// The x and y of a label, at the depth of the effect that goes there.
Vec3 placeAt(const Ref<Label>& label, const Ref<SceneObject>& effect)
{
    // Without a label the effect's own position is the target, so a trail or explosion with no
    // place to go stays where it is.
    const Vec3 target = label ? label->transform()->position() : effect->transform()->position();
    return {target.x, target.y, effect->transform()->position().z};
}

} // namespace

void bbh01Pickem::describe(Description<bbh01Pickem>& type)
{
    type.field("AMMO_REVEAL_GRAY_COLOR", &bbh01Pickem::AMMO_REVEAL_GRAY_COLOR)
        .field("AMMO_REVEAL_AMMO_SOUND", &bbh01Pickem::AMMO_REVEAL_AMMO_SOUND)
        .field("AMMO_REVEAL_AMMO_SOUND_DELAY", &bbh01Pickem::AMMO_REVEAL_AMMO_SOUND_DELAY)
        .field("numShotsLabel", &bbh01Pickem::numShotsLabel)
        .field("instructionsLabel", &bbh01Pickem::instructionsLabel)
        .field("pappyAnimation", &bbh01Pickem::pappyAnimation);
}

// Takes the first wheel entry, which later tells the ammo press which bonus game to open, and
// blanks the reveal texts so that no box shows a number before it is opened.
void bbh01Pickem::init()
{
    PickingGame::init();
    Audio::playMusic(PICKEM_INTRO_MUSIC, 2, 0, false);
    Audio::switchMusicKey("", -1);
    wheelOutcome = outcome;
    wheelPick = wheelOutcome ? wheelOutcome->getNextEntry() : nullptr;
    // The working list is a copy because the picks use it up, while the shared constant has to
    // stay whole for the next game.
    possibleNumShots = POSSIBLE_NUM_SHOTS;
    for (int i = 0; i < getButtonLengthInRound(); ++i) {
        if (const Shared<PickGameButtonData> pick = getPickGameButton(i))
            setRevealTexts(pick, "");
    }
    if (instructionsLabel)
        instructionsLabel->setText(Localize::textUpper("pick_an_ammo_box"));
}

// The base call has to come first: it moves currentStage on, and the test after it asks about the
// new stage.
void bbh01Pickem::continueToNextStage(bool keepShowingCurrentStage)
{
    PickingGame::continueToNextStage(keepShowingCurrentStage);
    if (currentStage == JUGS_STAGE)
        StartCoroutine(startJugsStage());
}

// Hands the press to the current stage's routine and waits for it. The ammo routine returns while
// its reveals are still running, so the end of this routine doesn't mean that the stage is over.
Routine bbh01Pickem::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    if (currentStage == AMMO_STAGE)
        co_yield StartCoroutine(ammoPickemButtonPressedCoroutine(button));
    else if (currentStage == JUGS_STAGE)
        co_yield StartCoroutine(jugPickemButtonPressedCoroutine(button));
}

Routine bbh01Pickem::pickMeAnimCallback()
{
    if (currentStage == AMMO_STAGE)
        co_yield StartCoroutine(ammoPickMeAnimCallback());
    else if (currentStage == JUGS_STAGE)
        co_yield StartCoroutine(jugPickMeAnimCallback());
}

// The ammo boxes.

Routine bbh01Pickem::ammoPickMeAnimCallback()
{
    // A numShots of zero means that no box has been picked yet; after a pick the boxes stop
    // inviting the player.
    const Shared<PickGameButtonData> box = numShots == 0 ? getRandomPickMe() : nullptr;
    if (!box)
        co_return;
    playState(box->animator, BOX_PICK_ME_ANIM);
    Audio::play(AMMO_OPEN_AMMO_SOUND);
    co_yield RuxoWaitForSeconds(AMMO_PICK_ME_OPEN_TO_CLOSE_DUR);
    // The player may pick a box during the wait. Without this second check the still state would
    // cut off that box's reveal animation.
    if (numShots == 0 && isButtonAvailableToSelect(box))
        playState(box->animator, BOX_STILL_ANIM);
}

// Settles the shot count from the outcome, opens the picked box and starts the reveal of the
// others. Input stays off from here until startJugsStage.
Routine bbh01Pickem::ammoPickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    inputEnabled = false;
    const Shared<SlotOutcome> jugs = wheelPick
        ? SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, wheelPick->bonusGame, true, false)
        : nullptr;
    // A default outcome stands in when there is no wheel pick or no matching bonus outcome, so the
    // calls below have an object to work on.
    pickemOutcome = jugs ? makeShared<PickemOutcome>(jugs) : makeShared<PickemOutcome>();
    // One shot for each entry keeps the presses and the outcome in step: seven entries give seven
    // shots.
    numShots = pickemOutcome->entryCount();
    possibleNumShots.remove(numShots);

    // The picked box leaves the selectable list before the loop, so the loop tints only the
    // others.
    const Shared<PickGameButtonData> box = getPickGameButtonAndRemoveIt(button);
    for (const Ref<SceneObject>& other : pickmeButtonList[AMMO_STAGE])
        tint(getPickGameButton(getButtonIndex(other)));
    if (box)
        playState(box->animator, BOX_REVEAL_ANIM);
    Audio::play(AMMO_OPEN_AMMO_SOUND);
    co_yield RuxoWaitForSeconds(AMMO_PICK_OPEN_TO_NUM_SHOTS_DUR);

    if (box)
        setRevealTexts(box, shotsText(numShots));
    Audio::play(AMMO_SHOW_NUM_SHOTS_SOUND);
    // The first jug's entry is fetched here; every later one is fetched at the end of the press
    // before it.
    pickemPick = pickemOutcome->getNextEntry();
    co_yield RuxoWaitForSeconds(AMMO_PICK_NUM_SHOTS_TO_REVEALS_DUR);
    StartCoroutine(openRevealAmmos(box ? box->button : button));
}

// Opens the other boxes at overlapping times, then flies the trail to the shot counter and changes
// stage. With two numbers left, the boxes open at 0 and 0.5 seconds and show their numbers at
// about 1 and 1.5, and the trail starts at about 2, after the last number.
Routine bbh01Pickem::openRevealAmmos(Ref<SceneObject> pickedBox)
{
    // A count that is none of the three leaves one number more than there are boxes: only the boxes left open.
    while (!possibleNumShots.empty() && getNumPickMes(AMMO_STAGE) > 0) {
        StartCoroutine(openRevealAmmo());
        co_yield RuxoWaitForSeconds(AMMO_REVEALS_OPEN_TO_NEXT_DUR);
    }
    co_yield RuxoWaitForSeconds(AMMO_REVEALS_TO_SPARKLE_DUR);
    // The picked box is looked up again by its button, with the ammo stage named, so that the
    // trail starts from the label that shows the shot count.
    const Shared<PickGameButtonData> box = getPickGameButton(getButtonIndex(pickedBox, AMMO_STAGE), AMMO_STAGE);
    co_yield StartCoroutine(flySparkleTrail(box ? box->revealNumberLabel : nullptr, numShotsLabel));
    // The stage changes only after the trail has landed, because the next stage writes the count
    // at the place where it arrives.
    continueToNextStage(false);
}

// Takes its box and its number before the first wait. The next call starts while this one is still
// waiting and must find both already gone from the lists.
Routine bbh01Pickem::openRevealAmmo()
{
    const Shared<PickGameButtonData> box = removeNextPickGameButton(AMMO_STAGE);
    if (!box || possibleNumShots.empty())
        co_return;
    playState(box->animator, BOX_REVEAL_ANIM);
    Audio::playWithDelay(Audio::soundMap(AMMO_REVEAL_AMMO_SOUND), AMMO_REVEAL_AMMO_SOUND_DELAY);
    const int shots = possibleNumShots.takeAt(0);
    co_yield RuxoWaitForSeconds(AMMO_REVEALS_OPEN_TO_NUM_SHOTS_DUR);
    setRevealTexts(box, shotsText(shots));
    grayOutRevealText(getButtonIndex(box->button, AMMO_STAGE), AMMO_STAGE);
}

// The jugs.

Routine bbh01Pickem::startJugsStage()
{
    Audio::switchMusicKey(PICKEM_BG_MUSIC, -1);
    // Input returns before the explosion is over, so the first jug can be shot while the counter
    // still sparkles.
    inputEnabled = true;
    showSparkleExplosion(numShotsLabel);
    if (numShotsLabel)
        numShotsLabel->setText(CommonText::formatNumber(numShots));
    if (instructionsLabel)
        instructionsLabel->setText(Localize::textUpper("shoot_the_jugs"));
    co_yield RuxoWaitForSeconds(JUG_SPARKLE_EXPLOSION_DUR);
    if (bonusSparkleExplosion)
        bonusSparkleExplosion->setActive(false);
}

Routine bbh01Pickem::jugPickMeAnimCallback()
{
    const Shared<PickGameButtonData> jug = numShots > 0 ? getRandomPickMe() : nullptr;
    if (!jug)
        co_return;
    playState(jug->animator, JUG_PICK_ME_ANIM);
    Audio::play(JUG_PICK_ME_SOUND);
    co_yield RuxoWaitForSeconds(JUG_PICK_ME_SHAKE_TO_STILL_DUR);
    // The jug may have been shot, or the last shot spent, during the wait; its break animation
    // must not be replaced by the still state.
    if (numShots > 0 && isButtonAvailableToSelect(jug))
        playState(jug->animator, JUG_STILL_ANIM);
}

Routine bbh01Pickem::animatePappy()
{
    if (!pappyAnimation)
        co_return;
    pappyAnimation->play("Start");
    // The reference is tested again each frame because the animation can disappear while the
    // routine waits.
    while (pappyAnimation && pappyAnimation->isPlaying("Start"))
        co_yield nextFrame;
    if (pappyAnimation)
        pappyAnimation->play("Idle");
}

// Resolves one shot: counts it down, breaks the jug, applies a raise and then pays credits. The
// raise comes first, so credits on the same jug are paid at the new multiplier: at 1X, a jug with
// a raise of 2 and 100 credits makes 3X and pays 300.
Routine bbh01Pickem::jugPickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    inputEnabled = false;
    StartCoroutine(animatePappy());
    --numShots;
    if (numShotsLabel)
        numShotsLabel->setText(CommonText::formatNumber(numShots));

    const Shared<PickGameButtonData> jug = getPickGameButtonAndRemoveIt(button);
    Audio::play(JUG_SHOOT_JUG_SOUND);
    co_yield RuxoWaitForSeconds(JUG_SHOT_TO_SHATTER_DUR);

    // A missing entry counts as no raise and no credits, which leads to the empty shell below.
    const int multiplier = pickemPick ? pickemPick->multiplier : 0;
    int64_t credits = pickemPick ? pickemPick->credits : 0;
    const Ref<Animator> animator = jug ? jug->animator : nullptr;
    const Ref<Label> numberLabel = jug ? jug->revealNumberLabel : nullptr;
    if (multiplier > 0) {
        setRevealTexts(jug, Localize::text("plus_{0}_X", CommonText::formatNumber(multiplier)));
        playState(animator, JUG_REVEAL_NUMBER_ANIM);
        Audio::play(JUG_SHATTER_JUG_SOUND);
        Audio::playWithDelay(JUG_PAPPY_FREAKIN_SOUND, JUG_SHATTER_TO_FREAKIN_DUR);
        co_yield RuxoWaitForSeconds(JUG_MULTIPLIER_TO_SPARKLE_TRAIL_DUR);
        co_yield StartCoroutine(flySparkleTrail(numberLabel, currentMultiplierLabel));
        // A jug that only raises the multiplier keeps its raise in sight: "0" would lose what it revealed.
        if (credits > 0)
            setRevealTexts(jug, creditsText(credits));
        showSparkleExplosion(currentMultiplierLabel);
        // The multiplier rises only when the trail has reached its label, so the number changes
        // under the explosion.
        currentMultiplier += multiplier;
        if (currentMultiplierLabel)
            currentMultiplierLabel->setText(Localize::text("{0}X", CommonText::formatNumber(currentMultiplier)));
        co_yield RuxoWaitForSeconds(JUG_SPARKLE_EXPLOSION_DUR);
        if (bonusSparkleExplosion)
            bonusSparkleExplosion->setActive(false);
    } else if (credits <= 0) {
        playState(animator, JUG_REVEAL_SHELL_ANIM);
    } else {
        setRevealTexts(jug, creditsText(credits));
        playState(animator, JUG_REVEAL_NUMBER_ANIM);
        Audio::play(JUG_SHATTER_JUG_SOUND);
        Audio::playWithDelay(JUG_PAPPY_FREAKIN_SOUND, JUG_SHATTER_TO_FREAKIN_DUR);
    }

    if (credits > 0) {
        // At a multiplier of 1 the credits wouldn't change, so the explosion and the second number
        // are left out.
        const bool multiplies = currentMultiplier >= 2;
        if (multiplies) {
            // Plain credits need time to be read before the multiplied amount replaces them. After
            // a raise they have already been on show during the explosion above.
            if (multiplier <= 0)
                co_yield RuxoWaitForSeconds(JUG_CREDITS_TO_MULTIPLIED_CREDITS_DUR);
            showSparkleExplosion(numberLabel);
            credits *= currentMultiplier;
            setRevealTexts(jug, creditsText(credits));
        }
        const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
        // Both ends of the count are worked out from the payout before this win. From 200 with a
        // win of 300 it runs from 200 to 500, and adding the win to currentPayout first would make
        // it end at 800.
        StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + credits));
        if (multiplies) {
            co_yield RuxoWaitForSeconds(JUG_SPARKLE_EXPLOSION_DUR);
            if (bonusSparkleExplosion)
                bonusSparkleExplosion->setActive(false);
        }
        BonusGamePresenter::instance()->currentPayout += credits;
    }

    // After the last shot input stays off, and the reveal routine takes over and ends the game.
    if (numShots < 1) {
        StartCoroutine(shatterRevealJugs());
        co_return;
    }
    // The next entry has to be in place before input returns, since a press reads it.
    pickemPick = pickemOutcome ? pickemOutcome->getNextEntry() : nullptr;
    inputEnabled = true;
}

// Shows the outcome's unpicked reveals on the jugs still standing, then ends the bonus after a
// closing pause.
Routine bbh01Pickem::shatterRevealJugs()
{
    // A reveal with no jug left to show it on is passed over.
    for (Shared<PickemPick> reveal = pickemOutcome ? pickemOutcome->getNextReveal() : nullptr;
        reveal && getNumPickMes(JUGS_STAGE) > 0; reveal = pickemOutcome->getNextReveal()) {
        shatterRevealJug(reveal);
        // The pause goes through revealWait, whose isSkipping flag also silences the shatter sound
        // of each jug.
        co_yield StartCoroutine(revealWait->wait(JUG_REVEALS_SHATTER_TO_NEXT_DUR));
    }
    co_yield RuxoWaitForSeconds(JUGS_TO_END_DUR);
    Audio::play(JUG_PAPPY_SUMMARY_SOUND);
    Audio::switchMusicKeyImmediate("", 2);
    BonusGamePresenter::instance()->gameEnded();
}

// Shows what a jug held without paying it: currentPayout is left alone and the credits appear
// without the running multiplier. A reveal with both a raise and credits shows the raise.
void bbh01Pickem::shatterRevealJug(const Shared<PickemPick>& pickemReveal)
{
    const Shared<PickGameButtonData> jug = removeNextPickGameButton(JUGS_STAGE);
    if (!jug)
        return;
    tint(jug);
    if (!revealWait->isSkipping)
        Audio::play(JUG_SHATTER_JUG_SOUND);
    if (pickemReveal->multiplier < 1) {
        if (pickemReveal->credits > 0) {
            setRevealTexts(jug, creditsText(pickemReveal->credits));
            playState(jug->animator, JUG_REVEAL_NUMBER_ANIM);
        }
    } else {
        setRevealTexts(jug, Localize::text("plus_{0}_X", CommonText::formatNumber(pickemReveal->multiplier)));
        playState(jug->animator, JUG_REVEAL_NUMBER_ANIM);
    }
    grayOutRevealText(getButtonIndex(jug->button, JUGS_STAGE), JUGS_STAGE);
}

// The effects and labels.

Routine bbh01Pickem::flySparkleTrail(Ref<Label> from, Ref<Label> to)
{
    // With no template the routine ends at once, and callers go straight on to what follows the
    // flight.
    if (!bonusSparkleTrail)
        co_return;
    const Ref<SceneObject> trail = instantiate(bonusSparkleTrail, bonusSparkleTrail->transform()->parent());
    trail->transform()->setLocalScale({1, 1, 1});
    // The copy is placed before it is switched on, so it never shows at the template's position.
    trail->transform()->setPosition(placeAt(from, trail));
    trail->setActive(true);
    Tween::moveTo(trail, placeAt(to, trail), {.time = JUG_SPARKLE_TRAIL_DUR, .ease = Ease::Linear});
    Audio::play(JUG_SPARKLE_TRAIL_SOUND);
    // This wait equals the tween's time, so the copy is destroyed as it arrives.
    co_yield RuxoWaitForSeconds(JUG_SPARKLE_TRAIL_DUR);
    destroy(trail);
}

// Moves the one shared explosion over a label and switches it on. Nothing here switches it off;
// callers do that after JUG_SPARKLE_EXPLOSION_DUR.
void bbh01Pickem::showSparkleExplosion(const Ref<Label>& over)
{
    if (!bonusSparkleExplosion)
        return;
    bonusSparkleExplosion->transform()->setPosition(placeAt(over, bonusSparkleExplosion));
    bonusSparkleExplosion->setActive(true);
    Audio::play(JUG_SPARKLE_EXPLOSION_SOUND);
}

// The number and its outline are separate labels and must carry the same text. A null pick is
// passed over, so callers needn't test for one.
void bbh01Pickem::setRevealTexts(const Shared<PickGameButtonData>& pick, const std::string& text)
{
    if (!pick)
        return;
    PickGameButtonData::setLabelText(pick->revealNumberLabel, text);
    PickGameButtonData::setLabelText(pick->revealNumberOutlineLabel, text);
}

void bbh01Pickem::tint(const Shared<PickGameButtonData>& pick)
{
    if (!pick || !pick->animator)
        return;
    // The boxes and jugs are drawn by widgets as well as renderers.
    CommonSceneObject::colorSceneObject(pick->animator->sceneObject(), AMMO_REVEAL_GRAY_COLOR);
    CommonSceneObject::colorUISceneObject(pick->animator->sceneObject(), AMMO_REVEAL_GRAY_COLOR, true);
}

} // namespace casino

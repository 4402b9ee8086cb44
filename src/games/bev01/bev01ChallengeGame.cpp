/*
 * Plays a shooting game whose results are fixed in advance by a PickemOutcome. init lays out the
 * bubbles and fetches the first pick, so a click decides only which shell shows it. Each shot
 * opens its shell, adds the credits to the presenter's currentPayout and then branches on the
 * pick's multiplier: zero brings in the next bubble and pick, while any other value ends play and
 * multiplies the payout. Both ways out of a started game go through revealRemainingShots, which
 * opens the leftover shells and reports the end. The routines share pick, multiplier and
 * currentBubble, with canTouch and gameEnded holding back further shots.
 */
#include "games/bev01/bev01ChallengeGame.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/colors/CommonColor.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/CommonEffects.h"
#include "ui/touch/SkippableWait.h"

#include <limits>

namespace casino {

REGISTER_COMPONENT(bev01ChallengeGame, ChallengeGame);

namespace {

constexpr float SHELL_TURN_TIME = 1;
constexpr float AMBIANCE_FADE_OUT = 0.3f;
constexpr float BUBBLE_TARGET_SCALE = 1.5f;
constexpr float BUBBLE_FINAL_SCALE = 2.2f;
constexpr float LAST_PRIZE_ROLLUP_TIME = 1;
constexpr float OIL_START_SPEED = 1.9f;
constexpr float OIL_START_SIZE = 0.3f;
const Color TARGET_TEXT_COLOR{1, 0.7f, 0, 1};
const Vec3 SHELL_FIRED_SCALE{414, 250, 1};
const Vec3 BUBBLE_JOLT{0, 0.2f, 0};

// A missing object gives a default Vec3, so an unbound marker moves the bubble to that position
// instead of stopping the sequence.
Vec3 positionOf(const Ref<SceneObject>& object)
{
    return object ? object->transform()->position() : Vec3{};
}

// Finds the label through the child named multiplierText. The result is null when the bubble or
// that child is missing, so callers must test it.
Ref<Label> multiplierTextOf(const Ref<SceneObject>& bubble)
{
    const Ref<SceneObject> text = bubble ? CommonSceneObject::findChild(bubble, "multiplierText") : nullptr;
    return text ? text->component<Label>() : nullptr;
}

} // namespace

// shotClicked is private and no method here calls it, so this registration is how a click in the
// scene reaches it.
void bev01ChallengeGame::describe(Description<bev01ChallengeGame>& type)
{
    type.field("shotIcons", &bev01ChallengeGame::shotIcons)
        .field("shotRevealTexts", &bev01ChallengeGame::shotRevealTexts)
        .field("shotBackgrounds", &bev01ChallengeGame::shotBackgrounds)
        .field("winLabel", &bev01ChallengeGame::winLabel)
        .field("bubbles", &bev01ChallengeGame::bubbles)
        .field("bubbleBackgrounds", &bev01ChallengeGame::bubbleBackgrounds)
        .field("bubbleMultipliers", &bev01ChallengeGame::bubbleMultipliers)
        .field("bubbleTargetArea", &bev01ChallengeGame::bubbleTargetArea)
        .field("bubbleShrinkToArea", &bev01ChallengeGame::bubbleShrinkToArea)
        .field("bubbleStopOne", &bev01ChallengeGame::bubbleStopOne)
        .field("bubbleFinalStop", &bev01ChallengeGame::bubbleFinalStop)
        .field("oilSplat", &bev01ChallengeGame::oilSplat)
        .field("spillBurst", &bev01ChallengeGame::spillBurst)
        .field("dustCloud", &bev01ChallengeGame::dustCloud)
        .field("multiplierReveal", &bev01ChallengeGame::multiplierReveal)
        .field("oilFountain", &bev01ChallengeGame::oilFountain)
        .field("oilVertical", &bev01ChallengeGame::oilVertical)
        .field("revealAnim", &bev01ChallengeGame::revealAnim)
        .field("groundOilAnimation", &bev01ChallengeGame::groundOilAnimation)
        .method("shotClicked", &bev01ChallengeGame::shotClicked);
}

// The limits are inclusive: 1 and 2 get the low line, 3 to 5 the middle one, and 6 upwards the
// high one.
std::string bev01ChallengeGame::reactionFor(int64_t multiplier)
{
    if (multiplier <= 2)
        return PICK_LOW_MULTIPLIER_VO;
    return multiplier <= 5 ? PICK_MIDDLE_MULTIPLIER_VO : PICK_HIGH_MULTIPLIER_VO;
}

// Uses the same bands as reactionFor, but is given the pick's multiplier at the end of the game.
// If the picks run out without a hit, that value is 0, which selects the low summary.
std::string bev01ChallengeGame::summaryFor(int64_t multiplier)
{
    if (multiplier <= 2)
        return SUMMARY_LOW_WIN;
    return multiplier <= 5 ? SUMMARY_MIDDLE_WIN : SUMMARY_HIGH_WIN;
}

// The order matters: placeBubbles fills the playable lists from the outcome, and setNextBubble
// then takes the first bubble out of them.
void bev01ChallengeGame::init()
{
    revealWait = makeShared<SkippableWait>();
    outcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    // Without an outcome the presenter is told at once that the game is over, and gameEnded keeps
    // clicks and idle animations from starting.
    if (!outcome) {
        logError("bev01ChallengeGame - init - the bonus has no pick'em outcome, so it ends.");
        gameEnded = true;
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    placeBubbles();
    setNextBubble();
    // The first bubble is put straight into the target at its target size; later ones glide there
    // in missedShot.
    if (currentBubble) {
        currentBubble->transform()->setPosition(positionOf(bubbleTargetArea));
        currentBubble->transform()->setLocalScale({BUBBLE_TARGET_SCALE, BUBBLE_TARGET_SCALE, 1});
        colourMultiplierText(currentBubble);
    }
    Audio::play(INTRO_VO, 1, 0, INTRO_VO_DELAY);
    // The handle is kept so that revealRemainingShots can fade the sound out over 0.3 s.
    ambianceLoop = Audio::play(FOREST_AMBIANCE, 1, 0, 0, std::numeric_limits<float>::infinity());
    if (winLabel)
        winLabel->setText(CreditsEconomy::convertCredits(0));
    _didInit = true;
    // The result is fetched ahead of the click that will show it. A null pick gives multiplier 0,
    // which is treated as a miss.
    pick = outcome->getNextEntry();
    multiplier = pick ? pick->multiplier : 0;
    pickMeController.emplace(MIN_TIME_PICKME, MAX_TIME_PICKME,
        CoroutineRepeater::CoroutineCallback(this, &bev01ChallengeGame::pickMeCallback));
    bubbleSpinController.emplace(MIN_TIME_BUBBLE_SPIN, MAX_TIME_BUBBLE_SPIN,
        CoroutineRepeater::CoroutineCallback(this, &bev01ChallengeGame::bubbleSpinCallback));
    for (const Ref<SceneObject>& object :
        {oilSplat, spillBurst, dustCloud, multiplierReveal, oilFountain, oilVertical, revealAnim})
        setActive(object, false);
}

// Works in two steps: first the labels get their numbers and the bubble with the final multiplier
// is found or made, then the playable lists are filled in the order the bubbles will visit the
// target. Bubbles, backgrounds and multipliers are matched by index, so a removal from one must be
// repeated at the same index in the others.
void bev01ChallengeGame::placeBubbles()
{
    // The labels show distinct decoys from 1 to 9; the bubble of the final multiplier comes last.
    List<int64_t> values{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Random values are dropped until there is one for each label: with 5 labels, 4 of the 9 go.
    while (values.count() > bubbleMultipliers.count())
        values.removeAt(Random::range(0, values.count()));
    const int64_t finalMultiplier = outcome->finalMultiplier;
    int finalIndex = -1;
    for (int i = 0; i < bubbleMultipliers.count(); ++i) {
        const int chosen = Random::range(0, values.count());
        const int64_t value = values[chosen];
        values.removeAt(chosen);
        if (bubbleMultipliers[i])
            bubbleMultipliers[i]->setText(Localize::text("{0}X", value));
        gameMultipliers.push_back(value);
        if (value == finalMultiplier)
            finalIndex = i;
    }
    // The final multiplier may have been dropped above or lie beyond 9. With labels 2, 3, 5, 7 and
    // 8 and a final multiplier of 10, one random label is rewritten to 10X, and gameMultipliers
    // changes with it so that the two agree.
    if (finalIndex < 0 && !bubbleMultipliers.empty()) {
        finalIndex = Random::range(0, bubbleMultipliers.count());
        if (bubbleMultipliers[finalIndex])
            bubbleMultipliers[finalIndex]->setText(Localize::text("{0}X", finalMultiplier));
        gameMultipliers[finalIndex] = finalMultiplier;
    }
    // finalIndex is still negative only when there are no labels at all. Returning here adds
    // nothing to the playable lists, a shortage that setNextBubble then logs.
    if (finalIndex < 0 || !bubbles.hasIndex(finalIndex)) {
        logError("There were not enough playableBubbles");
        return;
    }

    // Copies are used up by the draw, so the lists bound in describe keep their full contents.
    List<Ref<SceneObject>> bubblesLeft = bubbles;
    List<Ref<SceneObject>> backgroundsLeft = bubbleBackgrounds;
    List<int64_t> valuesLeft = gameMultipliers;
    const Ref<SceneObject> finalBubble = bubblesLeft[finalIndex];
    const Ref<SceneObject> finalBackground =
        backgroundsLeft.hasIndex(finalIndex) ? backgroundsLeft[finalIndex] : nullptr;
    // The final bubble is set aside before the draw, so it can't be picked as a decoy.
    bubblesLeft.removeAt(finalIndex);
    if (backgroundsLeft.hasIndex(finalIndex))
        backgroundsLeft.removeAt(finalIndex);
    valuesLeft.removeAt(finalIndex);
    // One decoy is drawn for each entry except the last: 4 entries give 3 decoys plus the final
    // bubble. If the scene has too few bubbles, the shortfall is logged and the final bubble is
    // still added.
    for (int i = 0; i < outcome->entryCount() - 1; ++i) {
        if (bubblesLeft.empty()) {
            logError("We are trying to add more bubbles than we have.");
            continue;
        }
        const int chosen = Random::range(0, bubblesLeft.count());
        playableBubbles.push_back(bubblesLeft[chosen]);
        bubblesLeft.removeAt(chosen);
        if (backgroundsLeft.hasIndex(chosen)) {
            playableBubbleBGs.push_back(backgroundsLeft[chosen]);
            backgroundsLeft.removeAt(chosen);
        }
        playableMultipliers.push_back(valuesLeft[chosen]);
        valuesLeft.removeAt(chosen);
    }
    // The final bubble goes last, to be in the target when the last entry comes up.
    // beginRollupAndReveal logs an error if other bubbles are still queued at the hit.
    playableBubbles.push_back(finalBubble);
    if (finalBackground)
        playableBubbleBGs.push_back(finalBackground);
    playableMultipliers.push_back(finalMultiplier);
}

// Moves the front of each playable list into the matching current field. An empty list is logged
// and leaves its field at the previous value.
void bev01ChallengeGame::setNextBubble()
{
    if (playableBubbles.empty()) {
        logError("There were not enough playableBubbles");
    } else {
        currentBubble = playableBubbles.front();
        playableBubbles.removeAt(0);
        if (playableBubbleBGs.empty()) {
            logWarning("There were not enough playableBubbleBGs, Animations requiring it won't happen.");
        } else {
            currentBubbleBG = playableBubbleBGs.front();
            playableBubbleBGs.removeAt(0);
        }
    }
    if (playableMultipliers.empty()) {
        logError("There were not enough playableMultipliers");
    } else {
        currentMultiplier = playableMultipliers.front();
        playableMultipliers.removeAt(0);
    }
}

// The bubble goes on spinning while a shot plays, but the pick-me waits for canTouch so that it
// doesn't compete with a shell being fired. Both stop once gameEnded is set.
void bev01ChallengeGame::update()
{
    ChallengeGame::update();
    if (!_didInit || gameEnded)
        return;
    if (bubbleSpinController)
        bubbleSpinController->update();
    if (canTouch && pickMeController)
        pickMeController->update();
}

Routine bev01ChallengeGame::pickMeCallback()
{
    if (shotIcons.empty())
        co_return;
    const Ref<SceneObject> shell = shotIcons[Random::range(0, shotIcons.count())];
    Audio::play(PICK_ME_SOUND);
    // The throb lasts 0.7 s and the turn 1 s, so the turn outlives the wait below. A full 360
    // degrees brings the shell back to its starting angle.
    if (shell) {
        StartCoroutine(CommonEffects::throb(shell, shell->transform()->localScale() * 2.0f, TIME_PICKME_SHAKE));
        Tween::rotateBy(shell, Axes::z(360), {.time = SHELL_TURN_TIME, .ease = Ease::Linear});
    }
    co_yield RuxoWaitForSeconds(TIME_PICKME_SHAKE);
}

// Rocks the background by 90 degrees and back in two legs of 0.25 s each. Without a bubble or a
// background it only logs a warning.
Routine bev01ChallengeGame::bubbleSpinCallback()
{
    if (!currentBubble || !currentBubbleBG) {
        logWarning("Can't play bubbleSpin Animation.");
        co_return;
    }
    const float leg = TIME_ROTATE_BUBBLE / 2;
    Tween::rotateBy(currentBubbleBG, Axes::z(90), {.time = leg, .ease = Ease::Linear});
    co_yield RuxoWaitForSeconds(leg);
    if (currentBubbleBG)
        Tween::rotateBy(currentBubbleBG, Axes::z(-90), {.time = leg, .ease = Ease::Linear});
    co_yield RuxoWaitForSeconds(leg);
}

void bev01ChallengeGame::shotClicked(const Ref<SceneObject>& objClicked)
{
    if (!canTouch || gameEnded || !_didInit)
        return;
    // Closed here and reopened at the end of animateBulletReveal, so a second click during the
    // shot is ignored.
    canTouch = false;
    StartCoroutine(animateBulletReveal(objClicked));
}

// Runs one shot: 0.5 s of flight, the reveal, then 0.5 s of flourish while beginRollupAndReveal is
// already running alongside.
Routine bev01ChallengeGame::animateBulletReveal(Ref<SceneObject> bullet)
{
    Audio::play(SHELL_FIRE);
    // No other shot can start while canTouch is off, so this index still fits the lists when
    // revealShot uses it after the wait.
    const int index = shotIcons.indexOf(bullet);
    Tween::scaleTo(bullet, SHELL_FIRED_SCALE, {.time = TIME_BULLET_REVEAL, .ease = Ease::OutSine});
    Tween::rotateBy(bullet, Axes::z(720), {.time = TIME_BULLET_REVEAL, .ease = Ease::Linear});
    if (revealAnim && bullet) {
        revealAnim->transform()->setParent(bullet->transform()->parent());
        revealAnim->transform()->setLocalPosition({});
    }
    co_yield RuxoWaitForSeconds(TIME_BULLET_REVEAL);
    // Must come before beginRollupAndReveal, which counts on the credits being in currentPayout
    // already.
    revealShot(index, false);
    StartCoroutine(beginRollupAndReveal());
    setActive(revealAnim, true);
    co_yield RuxoWaitForSeconds(TIME_FOR_REVEAL_FLURISH);
    setActive(revealAnim, false);
    // This is reached after the hit too, where gameEnded takes over the blocking of clicks.
    canTouch = true;
}

// Serves both a fired shell and those opened after the game. A fired one pays its credits and
// leaves the lists; a leftover one pays nothing, turns grey and stays, so the index loop in
// revealRemainingShots keeps its place. Parts missing at this index are skipped.
void bev01ChallengeGame::revealShot(int arrayIndex, bool afterGameReveal)
{
    if (shotIcons.hasIndex(arrayIndex) && shotIcons[arrayIndex]) {
        shotIcons[arrayIndex]->setActive(false);
        CommonSceneObject::setObjectCollidersEnabled(shotIcons[arrayIndex], false);
    }
    const bool hasText = shotRevealTexts.hasIndex(arrayIndex) && shotRevealTexts[arrayIndex];
    // The splat marks the hit alone: a miss has multiplier 0, and gameEnded is already set when
    // the leftover shells open.
    if (multiplier != 0 && !gameEnded && oilSplat) {
        oilSplat->setActive(true);
        if (hasText)
            oilSplat->transform()->setPosition(shotRevealTexts[arrayIndex]->transform()->position());
    }
    const int64_t credits = pick ? pick->credits : 0;
    if (hasText) {
        shotRevealTexts[arrayIndex]->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits)));
        shotRevealTexts[arrayIndex]->sceneObject()->setActive(true);
    }
    if (!afterGameReveal) {
        BonusGamePresenter::instance()->currentPayout += credits;
        // The lists keep only the shells still closed.
        if (shotRevealTexts.hasIndex(arrayIndex)) {
            shotIcons.removeAt(arrayIndex);
            shotRevealTexts.removeAt(arrayIndex);
            if (shotBackgrounds.hasIndex(arrayIndex))
                shotBackgrounds.removeAt(arrayIndex);
        }
        return;
    }
    if (hasText) {
        shotRevealTexts[arrayIndex]->setColor(EndReveal::GREY);
        if (shotBackgrounds.hasIndex(arrayIndex))
            EndReveal::greyOut(shotBackgrounds[arrayIndex]);
    }
    // After a skip the leftover shells open without a pause, and their sounds would pile up.
    if (!revealWait->isSkipping)
        Audio::play(REVEAL_OTHERS);
}

// Rolls the label up from the payout before this shot to the payout after it. If revealShot has
// just raised currentPayout from 100 to 150 with 50 credits, the rollup runs from 150 - 50 = 100
// to 150, each amount passed through paidFor.
Routine bev01ChallengeGame::beginRollupAndReveal()
{
    Audio::play(reactionFor(currentMultiplier), 1, 0, INTRO_VO_DELAY);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // The pick's multiplier decides between miss and hit; currentMultiplier, the number on the
    // bubble, only chooses the spoken reaction.
    if (multiplier == 0) {
        StartCoroutine(missedShot());
        const int64_t credits = pick ? pick->credits : 0;
        co_yield StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(presenter->currentPayout - credits),
            BonusGamePresenter::paidFor(presenter->currentPayout), winLabel));
        // The next pick is fetched once the rollup has finished. If there is none, the game ends
        // with the credits won so far and no multiplication.
        pick = outcome->getNextEntry();
        multiplier = pick ? pick->multiplier : 0;
        if (!pick) {
            logError("bev01ChallengeGame - beginRollupAndReveal - the outcome has no pick left, so the bonus ends.");
            gameEnded = true;
            StartCoroutine(revealRemainingShots());
        }
        co_return;
    }
    // Set before the celebration, so clicks and idle animations stay off through all of it.
    gameEnded = true;
    if (!playableBubbles.empty())
        logError("We didn't make it all the way through the picks.");
    Audio::play(REVEAL_MULTIPLIER);
    StartCoroutine(multiplierAnimationSequence());
}

// revealShot takes fired shells out of shotIcons, so switching the colliders back on affects the
// closed ones.
void bev01ChallengeGame::setShellColliders(bool enabled)
{
    for (const Ref<SceneObject>& shell : shotIcons)
        CommonSceneObject::setObjectCollidersEnabled(shell, enabled);
}

void bev01ChallengeGame::colourMultiplierText(const Ref<SceneObject>& bubble)
{
    if (const Ref<Label> text = multiplierTextOf(bubble))
        text->setColor(TARGET_TEXT_COLOR);
}

// Swaps the bubbles in two halves of 0.5 s: dust covers the target, then the next bubble glides
// in. The colliders stay off for the whole second because animateBulletReveal gives canTouch back
// about halfway through.
Routine bev01ChallengeGame::missedShot()
{
    setShellColliders(false);
    if (dustCloud) {
        dustCloud->transform()->setPosition(positionOf(bubbleTargetArea));
        dustCloud->setActive(true);
    }
    co_yield RuxoWaitForSeconds(TIME_MOVE_BUBBLE_TO_CENTER);
    setActive(dustCloud, false);
    // The old bubble has to be hidden first, because setNextBubble overwrites currentBubble.
    setActive(currentBubble, false);
    setNextBubble();
    if (currentBubble) {
        const Vec3 target = positionOf(bubbleTargetArea);
        Tween::moveTo(
            currentBubble, Axes::xy(target.x, target.y), {.time = TIME_MOVE_BUBBLE_TO_CENTER, .ease = Ease::Linear});
        Tween::scaleTo(currentBubble, Vec3{BUBBLE_TARGET_SCALE, BUBBLE_TARGET_SCALE, 1},
            {.time = TIME_MOVE_BUBBLE_TO_CENTER, .ease = Ease::Linear});
    }
    co_yield RuxoWaitForSeconds(TIME_MOVE_BUBBLE_TO_CENTER);
    // Coloured on arrival, so that the highlight marks the bubble in the target and not one on its
    // way.
    colourMultiplierText(currentBubble);
    setShellColliders(true);
}

// Plays the hit in stages: the bubble sinks into the geyser, comes up at the first stop, waits for
// the last credits to roll up, rises to the final stop and fades as the payout is multiplied. It
// is started only with a multiplier other than zero, which the division below relies on.
Routine bev01ChallengeGame::multiplierAnimationSequence()
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    Audio::play(GUSHER_REVEAL);
    setActive(oilFountain, true);
    setActive(oilVertical, true);
    setActive(groundOilAnimation, true);
    const Ref<SceneObject> bubble = currentBubble;
    const float leg = TIME_MOVE_BUBBLE_TO_SMALL_GEYSER / 2;
    if (bubble) {
        Tween::scaleTo(bubble, Vec3{0, 0, 1}, {.time = leg, .ease = Ease::Linear});
        Tween::moveTo(bubble, positionOf(bubbleShrinkToArea), {.time = leg, .ease = Ease::Linear});
    }
    co_yield RuxoWaitForSeconds(leg);
    if (bubble) {
        // The jump to the geyser is made at zero scale, so it isn't seen, and the bubble then
        // appears to grow out of the oil.
        bubble->transform()->setPosition(positionOf(oilVertical));
        Tween::scaleTo(bubble, Vec3{1, 1, 1}, {.time = leg, .ease = Ease::Linear});
        Tween::moveTo(bubble, positionOf(bubbleStopOne), {.time = leg, .ease = Ease::Linear});
    }
    co_yield RuxoWaitForSeconds(leg);

    if (bubble)
        Tween::punchPosition(bubble, BUBBLE_JOLT, {.time = 2});
    const int64_t credits = pick ? pick->credits : 0;
    // Awaited, so the last shell's credits are counted on the label before the multiplication
    // changes currentPayout.
    co_yield StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(presenter->currentPayout - credits),
        BonusGamePresenter::paidFor(presenter->currentPayout), winLabel, true, LAST_PRIZE_ROLLUP_TIME));

    setActive(oilFountain, false);
    if (const Ref<Particles> oil = oilVertical ? oilVertical->component<Particles>() : nullptr) {
        oil->startSpeed = OIL_START_SPEED;
        oil->startSize = OIL_START_SIZE;
    }
    if (bubble) {
        Tween::moveTo(bubble, positionOf(bubbleFinalStop), {.time = TIME_GROW_OIL_GEYSER, .ease = Ease::Linear});
        Tween::scaleTo(bubble, Vec3{BUBBLE_FINAL_SCALE, BUBBLE_FINAL_SCALE, 1},
            {.time = TIME_GROW_OIL_GEYSER, .ease = Ease::Linear});
    }
    // The bubble glows from white to magenta as it rises.
    for (float age = 0; age < TIME_GROW_OIL_GEYSER; age += Time::delta()) {
        // age can be passed unscaled because the rise lasts 1 s, which makes it run from 0 to 1.
        if (bubble)
            CommonSceneObject::colorUISceneObject(
                bubble, CommonColor::colorRangeSelect(age, {Color::white(), Color::magenta()}));
        co_yield nextFrame;
    }

    // The whole win is multiplied by the hit, in the same 64 bits that are paid.
    presenter->currentPayout *= multiplier;
    // Dividing recovers the amount before the multiplication: 150 with a multiplier of 5 becomes
    // 750, and the label runs from 750 / 5 = 150 to 750. This rollup isn't awaited, so the bubble
    // fades while it counts.
    StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(presenter->currentPayout / multiplier),
        BonusGamePresenter::paidFor(presenter->currentPayout), winLabel));
    for (float age = 0; age < TIME_TO_FADE_BUBBLE; age += Time::delta()) {
        // The factor 4 is 1 / TIME_TO_FADE_BUBBLE: alpha is 0.5 at 0.125 s and reaches 0 at 0.25
        // s. Changing that time means changing the factor too.
        if (bubble && multiplierTextOf(bubble))
            CommonSceneObject::alphaUISceneObject(bubble, 1 - 4 * age);
        co_yield nextFrame;
    }
    setActive(bubble, false);
    setActive(multiplierReveal, true);
    co_yield RuxoWaitForSeconds(TIME_PLAY_MULTIPLIER_EXPLOSION);
    setActive(multiplierReveal, false);
    setActive(oilVertical, false);
    co_yield RuxoWaitForSeconds(TIME_AFTER_MULTIPLIER_ROLLUP);
    StartCoroutine(revealRemainingShots());
}

// Opens the shells still closed, 0.5 s apart, until the player skips; from then on the loop runs
// through without waiting.
Routine bev01ChallengeGame::revealRemainingShots()
{
    for (int index = 0; index < shotIcons.count(); ++index) {
        // Only pick is replaced. multiplier keeps the value from the last shot, which summaryFor
        // needs below.
        pick = outcome->getNextReveal();
        revealShot(index, true);
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    co_yield RuxoWaitForSeconds(TIME_AFTER_REVEALS);
    if (ambianceLoop)
        Audio::stopSound(ambianceLoop, AMBIANCE_FADE_OUT);
    Audio::play(summaryFor(multiplier));
    // Comes last, so the presenter hears of the end only after the reveals and the pause that
    // follows them.
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino

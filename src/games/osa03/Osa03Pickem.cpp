/*
 * Runs a pick'em bonus on copies of one master object: init places and wires the copies, and after
 * a delay delayedInit starts the base game and pops them in. A tap leads to
 * pickemButtonPressedCoroutine, which takes the next outcome entry and hands it to revealCredits;
 * a credit pick then goes through the tree's throw, the sparkles, the roll-up and the reload
 * before input opens again. These steps wait for one another because they share curMultiplier,
 * previousPayout and the saved positions of the apple and the flying multiplier. A game-over
 * entry, or running out of entries, leads to endGame.
 */
#include "games/osa03/Osa03Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/picking/PickGameButton.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/animation/CommonAnimation.h"
#include "core/collections/CommonDataStructures.h"
#include "games/osa03/Osa03TreeAnimationCallbacks.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/input/TouchArea.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(Osa03Pickem, PickingGame<PickemOutcome>);

namespace {

// Seconds between the last reveal and telling the presenter that the game has ended.
constexpr float WAIT_BEFORE_GAME_ENDS = 1;

void playMapped(const char* key)
{
    Audio::play(Audio::soundMap(key));
}

// A null object gives a null animator, so callers have one pointer to test.
Ref<Animator> animatorOf(const Ref<SceneObject>& object)
{
    return object ? object->component<Animator>() : nullptr;
}

std::string multiplierText(int multiplier)
{
    return Localize::text("{0}X", multiplier);
}

/// The drums hold credits of the smallest bet; the harvest shows what they pay at the player's.
std::string shownCredits(int64_t credits)
{
    return CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits));
}

} // namespace

void Osa03Pickem::describe(Description<Osa03Pickem>& type)
{
    type.field("masterPickemObject", &Osa03Pickem::masterPickemObject)
        .field("pickObjectPositions", &Osa03Pickem::pickObjectPositions)
        .field("multiplierObjects", &Osa03Pickem::multiplierObjects)
        .field("multiplierLabels", &Osa03Pickem::multiplierLabels)
        .field("tweenMultiplierObject", &Osa03Pickem::tweenMultiplierObject)
        .field("tweenMultiplierLabel", &Osa03Pickem::tweenMultiplierLabel)
        .field("creepyTree", &Osa03Pickem::creepyTree)
        .field("treeApple", &Osa03Pickem::treeApple)
        .field("banner", &Osa03Pickem::banner)
        .field("celebrationMeter", &Osa03Pickem::celebrationMeter)
        .field("sparkleExplosion", &Osa03Pickem::sparkleExplosion)
        .field("sparkleTrail", &Osa03Pickem::sparkleTrail)
        .field("winLabel", &Osa03Pickem::winLabel)
        .field("INIT_DELAY_TIME", &Osa03Pickem::INIT_DELAY_TIME)
        .field("PICKEM_POPIN_TIME", &Osa03Pickem::PICKEM_POPIN_TIME)
        .field("TIME_BETWEEN_PICKEM_POPINS", &Osa03Pickem::TIME_BETWEEN_PICKEM_POPINS)
        .field("WITCH_LAUGH_DELAY", &Osa03Pickem::WITCH_LAUGH_DELAY)
        .field("MULTIPLIER_TWEEN_TIME", &Osa03Pickem::MULTIPLIER_TWEEN_TIME)
        .field("MULTIPLIER_QUEUE_TWEEN_TIME", &Osa03Pickem::MULTIPLIER_QUEUE_TWEEN_TIME)
        .field("APPLE_THROW_SPEED", &Osa03Pickem::APPLE_THROW_SPEED)
        .field("EXPLOSION_DELAY", &Osa03Pickem::EXPLOSION_DELAY)
        .field("SPARKLE_TRAIL_TWEEN_TIME", &Osa03Pickem::SPARKLE_TRAIL_TWEEN_TIME)
        .field("BANNER_PICKME_ANIM_STATE_NAME", &Osa03Pickem::BANNER_PICKME_ANIM_STATE_NAME)
        .field("TREE_MULTIPLIER_ANIM_THROW_NAME", &Osa03Pickem::TREE_MULTIPLIER_ANIM_THROW_NAME)
        .field("TREE_MULTIPLIER_ANIM_START_NAME", &Osa03Pickem::TREE_MULTIPLIER_ANIM_START_NAME)
        .field("REVEAL_CREDIT_ANIM_NAME", &Osa03Pickem::REVEAL_CREDIT_ANIM_NAME)
        .field("REVEAL_CREDIT_GRAY_ANIM_NAME", &Osa03Pickem::REVEAL_CREDIT_GRAY_ANIM_NAME)
        .field("PICKEM_REVEALS_BONUS_ANIM_NAME", &Osa03Pickem::PICKEM_REVEALS_BONUS_ANIM_NAME)
        .field("PICKEM_REVEALS_BONUS_GRAY_ANIM_NAME", &Osa03Pickem::PICKEM_REVEALS_BONUS_GRAY_ANIM_NAME)
        .field("CELEBRATION_METER_ON_ANIM_NAME", &Osa03Pickem::CELEBRATION_METER_ON_ANIM_NAME);
}

// Builds the board but leaves the base setup to delayedInit, which then finds the first stage
// already filled. The copies start at scale zero and stay unseen until popInPickemButtons grows
// them.
void Osa03Pickem::init()
{
    // Needs at least one round in the list. The first is emptied so that it holds the copies and
    // nothing set earlier.
    PickGameButtonDataList& stage = roundButtonList.front();
    stage = {};
    for (const Ref<SceneObject>& position : pickObjectPositions) {
        const Ref<SceneObject> copy = instantiate(masterPickemObject, position->transform());
        copy->setActive(true);
        copy->transform()->setLocalPosition({});
        copy->transform()->setLocalScale({0, 0, 0});
        pickemObjectList.push_back(copy);
        const Ref<PickGameButton> parts = copy->componentInChildren<PickGameButton>(Include::Inactive);
        // The copy is what the player taps and what the board's lists hold.
        copy->componentOrAdd<TouchArea>();
        const Ref<ClickMessage> click = copy->componentOrAdd<ClickMessage>();
        // The handler is named by a string, so the compiler does not notice if the method is
        // renamed.
        click->target = sceneObject();
        click->functionName = "pickemButtonPressed";
        // The entry is added under the position, with a blank button where the copy has none. The
        // next two lines swap in the copy and its animator, and must follow while this entry is
        // still the last.
        stage.add(position, parts ? *parts : *makeShared<PickGameButton>());
        stage.buttonList.back() = copy;
        stage.animatorList.back() = animatorOf(copy);
    }
    if (masterPickemObject)
        masterPickemObject->setActive(false);
    if (tweenMultiplierObject)
        tweenMultiplierObject->setActive(false);
    // The labels start in step with curMultiplier, which begins at 1: three labels read 1X, 2X,
    // 3X.
    for (int i = 0; i < multiplierLabels.count(); ++i)
        multiplierLabels[i]->setText(multiplierText(i + 1));
    // These three points are made once, and buildTreeApplePath moves them by index for each throw.
    for (int i = 0; i < 3; ++i)
        treeAppleWaypointList.push_back(SceneObject::create()->transform());
    StartCoroutine(waitThenInit());
}

Routine Osa03Pickem::waitThenInit()
{
    co_yield RuxoWaitForSeconds(INIT_DELAY_TIME);
    delayedInit();
}

void Osa03Pickem::delayedInit()
{
    PickingGame::init();
    StartCoroutine(popInPickemButtons());
    Audio::switchMusicKeyImmediate(Audio::soundMap(BACKGROUND_MUSIC_SOUND_KEY), 2);
    playMapped(INTRO_VO_SOUND_KEY);
}

// Grows the copies one after another in random order with input off. Four copies, 0.2 seconds
// apart and 0.5 seconds each, take 3 * 0.2 + 0.5 = 1.1 seconds.
Routine Osa03Pickem::popInPickemButtons()
{
    inputEnabled = false;
    List<Ref<SceneObject>> order = pickemObjectList;
    CommonDataStructures::shuffleList(order);
    for (int i = 0; i < order.count(); ++i) {
        playMapped(OILCAN_POPIN_SOUND);
        Tween::scaleTo(order[i], Vec3{1, 1, 1}, {.time = PICKEM_POPIN_TIME, .ease = Ease::Linear});
        if (i + 1 < order.count())
            co_yield RuxoWaitForSeconds(TIME_BETWEEN_PICKEM_POPINS);
    }
    // The loop leaves no gap after the last copy, so its growth is waited for here before taps
    // count.
    co_yield RuxoWaitForSeconds(PICKEM_POPIN_TIME);
    inputEnabled = true;
}

// The banner's animation is started without waiting and runs beside the base game's pick-me, whose
// end is the end of this routine.
Routine Osa03Pickem::pickMeAnimCallback()
{
    if (const Ref<Animator> animator = animatorOf(banner))
        animator->play(BANNER_PICKME_ANIM_STATE_NAME);
    co_yield StartCoroutine(PickingGame::pickMeAnimCallback());
}

// Goes from object to index to data through the base game's lists, which works because init stored
// the copies there. Callers test the result for null.
Shared<PickGameButtonData> Osa03Pickem::buttonDataOf(const Ref<SceneObject>& pickemButton) const
{
    return getPickGameButton(getButtonIndex(pickemButton));
}

// Input stays off for the whole reveal, so two picks cannot work on curMultiplier and the tree at
// the same time. It opens again after a pick that does not end the game.
Routine Osa03Pickem::pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj)
{
    inputEnabled = false;
    const Shared<PickemPick> entry = outcome->getNextEntry();
    // Taken off the list before anything is revealed, since endGame opens whatever is still on it.
    removeButtonFromSelectableList(buttonObj);
    // Picks that outrun the outcome end the game as its last entry would have, rather than leave it waiting.
    if (!entry) {
        co_yield StartCoroutine(endGame());
        co_return;
    }
    co_yield StartCoroutine(revealCredits(buttonObj, entry, false));
    if (!entry->isGameOver) {
        inputEnabled = true;
        co_return;
    }
    co_yield StartCoroutine(endGame());
}

// Opens the objects left over as gray reveals, one at a time and without paying them, then ends
// the bonus.
Routine Osa03Pickem::endGame()
{
    // A list of its own, because removeButtonFromSelectableList shrinks the board's list while the
    // loop runs.
    const List<Ref<SceneObject>> unpicked = pickmeButtonList[currentStage];
    for (int i = 0; i < unpicked.count(); ++i) {
        const Shared<PickemPick> reveal = outcome->getNextReveal();
        // With fewer reveals than objects, the rest stay closed and the game still ends.
        if (!reveal)
            break;
        removeButtonFromSelectableList(unpicked[i]);
        co_yield StartCoroutine(revealCredits(unpicked[i], reveal, true));
    }
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_GAME_ENDS);
    BonusGamePresenter::instance()->gameEnded();
}

// Handles four cases: a gray or picked game-over object, and a gray or picked credit. Gray ones
// show what was missed and leave the payout alone; picked ones add to it. Only a picked credit
// uses the multiplier and raises it.
Routine Osa03Pickem::revealCredits(Ref<SceneObject> pickemButton, Shared<PickemPick> pick, bool gray)
{
    const Shared<PickGameButtonData> data = buttonDataOf(pickemButton);
    const Ref<Animator> animator = animatorOf(pickemButton);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    if (pick->isGameOver && gray) {
        if (!revealWait->isSkipping)
            Audio::play(Audio::soundMap(DEFAULT_NOT_CHOSEN_SOUND_KEY));
        if (animator)
            animator->play(PICKEM_REVEALS_BONUS_GRAY_ANIM_NAME);
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
        co_return;
    }
    if (pick->isGameOver) {
        // The snake pays a prize of its own: it is written on the snake, so that what it adds to the win is seen.
        if (data)
            PickGameButtonData::setLabelText(data->revealNumberLabel, shownCredits(pick->credits));
        Audio::play(Audio::soundMap(DEFAULT_REVEAL_BAD_SOUND_KEY));
        Audio::playWithDelay(Audio::soundMap(DEFAULT_REVEAL_BAD2_SOUND_KEY), WITCH_LAUGH_DELAY);
        previousPayout = presenter->currentPayout;
        // The multiplier is not applied here: at 3X, a game-over pick of 100 adds 100, where a
        // credit pick of 100 adds 300.
        presenter->currentPayout += pick->credits;
        co_yield StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(previousPayout),
            BonusGamePresenter::paidFor(presenter->currentPayout), winLabel));
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animator, PICKEM_REVEALS_BONUS_ANIM_NAME));
        co_return;
    }
    if (gray) {
        if (data)
            PickGameButtonData::setLabelText(data->revealGrayNumberOutlineLabel, shownCredits(pick->credits));
        if (!revealWait->isSkipping)
            Audio::play(Audio::soundMap(DEFAULT_NOT_CHOSEN_SOUND_KEY));
        if (animator)
            animator->play(REVEAL_CREDIT_GRAY_ANIM_NAME);
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
        co_return;
    }

    Audio::play(Audio::soundMap(DEFAULT_REVEAL_WIN_SOUND_KEY));
    // Computed once, before the animations, so that the payout and the label use the same figure.
    const int64_t total = pick->credits * curMultiplier;
    const Ref<Label> numberLabel = data ? data->revealNumberLabel : nullptr;
    // The face value comes first; animateCreditReveal replaces it with the total when the apple
    // lands. At 3X, a pick of 100 shows the pay for 100 and then for 300.
    PickGameButtonData::setLabelText(numberLabel, shownCredits(pick->credits));
    previousPayout = presenter->currentPayout;
    // The payout is booked before the animations, so the roll-up further down needs previousPayout
    // as its start: with 500 won and a total of 300 it runs from 500 to 800, each passed through
    // paidFor.
    presenter->currentPayout += total;
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animator, REVEAL_CREDIT_ANIM_NAME));
    co_yield StartCoroutine(animateTreeThrow(pickemButton));
    co_yield StartCoroutine(animateCreditReveal(pickemButton, total, numberLabel));
    if (const Ref<Animator> meter = animatorOf(celebrationMeter))
        meter->play(CELEBRATION_METER_ON_ANIM_NAME);
    co_yield StartCoroutine(SlotUtils::rollup(
        BonusGamePresenter::paidFor(previousPayout), BonusGamePresenter::paidFor(presenter->currentPayout), winLabel));
    co_yield StartCoroutine(animateTreeReload());
    // Raised last, because animateMultiplierTween reads the old value for both the flying label
    // and the label sent to the back.
    ++curMultiplier;
}

// Brings the multiplier to the apple, then throws both. The path is built after the multiplier has
// arrived and just before the flight, from where the apple is then.
Routine Osa03Pickem::animateTreeThrow(Ref<SceneObject> pickemButton)
{
    co_yield StartCoroutine(animateMultiplierTween());
    Audio::play(Audio::soundMap(DEFAULT_MULTIPLIER_TRAVEL2_SOUND_KEY));
    if (const Ref<Animator> tree = animatorOf(creepyTree))
        tree->play(TREE_MULTIPLIER_ANIM_THROW_NAME);
    buildTreeApplePath(pickemButton);
    co_yield StartCoroutine(updateTreeApple());
}

// Sends the front multiplier to the apple as a separate flying object, moves the queue up one
// place and puts the used one at the back. It also saves the two positions that the throw and its
// reset depend on.
Routine Osa03Pickem::animateMultiplierTween()
{
    tweenMultiplierObjectStartPos = tweenMultiplierObject->transform()->position();
    // Read before the queue moves, because the object standing here is about to leave for the
    // place ahead.
    const Vec3 lastPlace = multiplierObjects.back()->transform()->position();
    // The flying object takes over from the front one, so the same multiplier is not seen twice.
    multiplierObjects.front()->setActive(false);
    tweenMultiplierLabel->setText(multiplierText(curMultiplier));
    tweenMultiplierObject->setActive(true);
    Audio::play(Audio::soundMap(DEFAULT_MULTIPLIER_TRAVEL_SOUND_KEY));
    co_yield RuxoTweenYieldInstruction(Tween::moveTo(tweenMultiplierObject, treeApple->transform()->position(),
        {.time = MULTIPLIER_TWEEN_TIME, .ease = Ease::Linear}));

    Ref<Tween> lastMove;
    // Going from back to front, each object reads its neighbour's place before that neighbour is
    // sent off. The moves start together and last equally long, so waiting for the last one
    // started covers them all.
    for (int i = multiplierObjects.count() - 1; i >= 1; --i)
        lastMove = Tween::moveTo(multiplierObjects[i], multiplierObjects[i - 1]->transform()->position(),
            {.time = MULTIPLIER_QUEUE_TWEEN_TIME, .ease = Ease::Linear});
    // A queue of one has nothing to move up, so there is no tween to wait for.
    if (lastMove)
        co_yield RuxoTweenYieldInstruction(lastMove);

    // The starting point for updateTweenMultiplierObject, which adds the apple's movement since
    // this position. An old value would make the multiplier jump on the first frame.
    treeAppleLastPos = treeApple->transform()->position();
    // The multiplier just used goes round to the back of the queue, showing the one that many picks on.
    const Ref<SceneObject> used = multiplierObjects.takeAt(0);
    // Objects and labels are matched by index, so both lists have to be rotated together.
    const Ref<Label> usedLabel = multiplierLabels.takeAt(0);
    used->transform()->setPosition(lastPlace);
    multiplierObjects.push_back(used);
    multiplierLabels.push_back(usedLabel);
    // With three in the queue and curMultiplier at 1, the used one comes back as 1 + 3 = 4X behind
    // 2X and 3X.
    usedLabel->setText(multiplierText(curMultiplier + multiplierObjects.count()));
    used->setActive(true);
    co_yield nextFrame;
}

// Sets start, bend and end of the throw in world positions.
void Osa03Pickem::buildTreeApplePath(const Ref<SceneObject>& pickemButton)
{
    const Vec3 apple = treeApple->transform()->position();
    const Vec3 target = pickemButton->transform()->position();
    treeAppleWaypointList[0]->setPosition(apple);
    // The bend lies towards lower x whichever side the target is on, by half the horizontal
    // distance, and slightly above the apple. From an apple at (4, 3) to a target at x 10 it is (4
    // - 3, 3.25) = (1, 3.25).
    treeAppleWaypointList[1]->setPosition({apple.x - 0.5f * std::abs(target.x - apple.x), apple.y + 0.25f, apple.z});
    treeAppleWaypointList[2]->setPosition(target);
}

// Waits for the tree's signal, flies the apple along the path with the multiplier beside it, then
// hides both. Without the callbacks component there is no signal to wait for and the flight starts
// at once.
Routine Osa03Pickem::updateTreeApple()
{
    const Ref<Osa03TreeAnimationCallbacks> tree = creepyTree->component<Osa03TreeAnimationCallbacks>();
    // The apple hangs on until the throw lets it go, however long the tree takes.
    while (tree && !tree->isThrowReady()) {
        updateTweenMultiplierObject();
        co_yield nextFrame;
    }
    // The points are read once, so the path stays fixed during the flight.
    const List<Vec3> path{treeAppleWaypointList[0]->position(), treeAppleWaypointList[1]->position(),
        treeAppleWaypointList[2]->position()};
    // The step is added before the apple moves and clamped at 1, so the flight finishes exactly on
    // the target. With steps of 0.4 the apple is placed at 0.4, 0.8 and 1.
    for (float fraction = 0; fraction <= 1;) {
        fraction += APPLE_THROW_SPEED * Time::delta();
        treeApple->transform()->setPosition(Tween::pointOnPath(path, std::min(fraction, 1.0f)));
        updateTweenMultiplierObject();
        co_yield nextFrame;
    }
    // The apple stays hidden until treeReloadBeginCallback shows the tree's apple again.
    treeApple->setActive(false);
    resetTweenMultiplierObject();
}

// Moves the multiplier by as much as the apple has moved since the last call, which keeps the gap
// between them. It has to run after each change of the apple's position.
void Osa03Pickem::updateTweenMultiplierObject()
{
    const Vec3 apple = treeApple->transform()->position();
    tweenMultiplierObject->transform()->setPosition(
        tweenMultiplierObject->transform()->position() + (apple - treeAppleLastPos));
    treeAppleLastPos = apple;
}

// Hidden first, so the jump back is not seen. The next animateMultiplierTween saves this place
// again as its start.
void Osa03Pickem::resetTweenMultiplierObject()
{
    tweenMultiplierObject->setActive(false);
    tweenMultiplierObject->transform()->setPosition(tweenMultiplierObjectStartPos);
}

// Runs once the apple has landed: both effects start on the pick, the label changes to the
// multiplied prize, and the trail flies to the win label. The caller rolls the win up after that.
Routine Osa03Pickem::animateCreditReveal(
    Ref<SceneObject> pickemButton, int64_t totalCredits, Ref<Label> revealNumberLabel)
{
    Audio::play(Audio::soundMap(DEFAULT_MULTIPLIER_TRAVEL3_SOUND_KEY));
    const Vec3 place = pickemButton->transform()->position();
    for (const Ref<SceneObject>& effect : {sparkleExplosion, sparkleTrail}) {
        if (!effect)
            continue;
        // Only x and y come from the pick; each effect keeps its own z, and with it its depth.
        effect->transform()->setPosition({place.x, place.y, effect->transform()->position().z});
        effect->setActive(true);
    }
    PickGameButtonData::setLabelText(revealNumberLabel, shownCredits(totalCredits));
    co_yield RuxoWaitForSeconds(EXPLOSION_DELAY);
    if (sparkleExplosion)
        sparkleExplosion->setActive(false);
    // Without a trail there is no flight to wait for, so the roll-up follows straight away.
    if (!sparkleTrail)
        co_return;
    const Vec3 goal = winLabel->transform()->position();
    co_yield RuxoTweenYieldInstruction(
        Tween::moveTo(sparkleTrail, Vec3{goal.x, goal.y, sparkleTrail->transform()->position().z},
            {.time = SPARKLE_TRAIL_TWEEN_TIME, .ease = Ease::InQuad}));
    sparkleTrail->setActive(false);
}

// Waits for the animation to end, so input does not open before the tree has finished reloading.
Routine Osa03Pickem::animateTreeReload()
{
    Audio::play(Audio::soundMap(TREE_RELOAD_SOUND_KEY));
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animatorOf(creepyTree), TREE_MULTIPLIER_ANIM_START_NAME));
}

} // namespace casino

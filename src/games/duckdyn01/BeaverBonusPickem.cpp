/*
 * Runs a bonus in which pressed ducks turn out to hide a beaver, Tovo or credits.
 * pickemButtonPressed takes the next outcome entry and turns input off; revealPick then hands over
 * to one of three reveal routines, which turn input on again. Beavers build the dam and change the
 * water level until enough are found and the bonus ends, while Tovo calls the picked ducks back.
 * The lists for animations, reflections and texts share their indices with buttonSelections, and
 * the looping routines are started by name so that they can be stopped by name.
 */
#include "games/duckdyn01/BeaverBonusPickem.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/PickText.h"
#include "bonus/challenge/WinLabelCounts.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Format.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/tweens/AlphaTween.h"
#include "platform/widgets/tweens/ColorTween.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"
#include "ui/effects/CommonEffects.h"
#include "ui/touch/SkippableWait.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(BeaverBonusPickem, ChallengeGame);

namespace {

constexpr const char* MUSIC = "BonusBgDuck01";
constexpr float MUSIC_FADE_OUT = 2;
// Duck i starts its float this much further into the clip, so that the ducks do not bob in unison:
// duck 3 starts at 0.45 s.
constexpr float FLOAT_STAGGER = 0.15f;
constexpr const char* FLOAT_STATE = "dd_duckFloat";
constexpr const char* PICKME_STATE = "dd_duckPickme";
constexpr const char* REFLECT_STATE = "dd_duckReflectBounce";
// Compared with the text of a pick. A pick that is neither of these two strings is read as an
// amount of credits.
constexpr const char* BEAVER = "1";
constexpr const char* TOVO = "2";
constexpr float LABEL_SWAP_TIME = 7;
constexpr float WATER_SWING = 2;
constexpr float WATER_SWING_SPEED = 2;
constexpr float EFFECT_TIME = 1.5f;
constexpr float TRAIL_TIME = 1.5f;
// Longer than TRAIL_TIME by 0.2 s, so the trail reaches its pip before it is destroyed.
constexpr float TRAIL_WAIT = 1.7f;
constexpr float LOG_FADE_TIME = 1;
constexpr float WATER_TIME = 1;
// flyInNewDuck removes the flying duck after 3 s, which leaves it half a second at its place once
// this flight is over.
constexpr float DUCK_FLIGHT_TIME = 2.5f;
constexpr float DUCK_FLIGHT_OFFSET = 3;
constexpr float FLYING_DUCK_SCALE = 0.4f;
constexpr const Color CREDIT_GREY{0.25f, 0.25f, 0.25f, 1};

/// Moves a figure under a new parent, to its middle.
void seat(const Ref<SceneObject>& figure, const Ref<Transform>& parent)
{
    // Either one may be unset, in which case nothing moves; callers rely on this when a list runs
    // short.
    if (!figure || !parent)
        return;
    // Keeping its own scale, so that it shows at its size wherever it sits.
    figure->transform()->setParent(parent, Keep::Local);
    figure->transform()->setLocalPosition({0, 0, 0});
    figure->setActive(true);
}

// The alpha flag chooses which of the object's two tweens is driven, AlphaTween or ColorTween. An
// object without the chosen tween is left alone.
void playTween(const Ref<SceneObject>& object, bool forward, bool alpha)
{
    if (!object)
        return;
    if (alpha) {
        if (const Ref<AlphaTween> tween = object->component<AlphaTween>())
            tween->play(forward);
    } else if (const Ref<ColorTween> tween = object->component<ColorTween>()) {
        tween->play(forward);
    }
}

} // namespace

void BeaverBonusPickem::describe(Description<BeaverBonusPickem>& type)
{
    // Fields and methods are bound by these strings, so renaming a member in the code does not
    // rename it in the data that refers to it.
    type.field("buttonSelections", &BeaverBonusPickem::buttonSelections)
        .field("buttonPickMeAnimations", &BeaverBonusPickem::buttonPickMeAnimations)
        .field("duckReflections", &BeaverBonusPickem::duckReflections)
        .field("revealTexts", &BeaverBonusPickem::revealTexts)
        .field("reversedDucks", &BeaverBonusPickem::reversedDucks)
        .field("pickedBeavers", &BeaverBonusPickem::pickedBeavers)
        .field("pickedTovo", &BeaverBonusPickem::pickedTovo)
        .field("revealTovos", &BeaverBonusPickem::revealTovos)
        .field("beaverPips", &BeaverBonusPickem::beaverPips)
        .field("logs", &BeaverBonusPickem::logs)
        .field("beaverParts", &BeaverBonusPickem::beaverParts)
        .field("damBuildingBeaver", &BeaverBonusPickem::damBuildingBeaver)
        .field("waterPlane", &BeaverBonusPickem::waterPlane)
        .field("itemText", &BeaverBonusPickem::itemText)
        .field("reshuffleText", &BeaverBonusPickem::reshuffleText)
        .field("itemPoints", &BeaverBonusPickem::itemPoints)
        .field("reshufflePoints", &BeaverBonusPickem::reshufflePoints)
        .field("reshuffleBackdrop", &BeaverBonusPickem::reshuffleBackdrop)
        .field("gameLabel", &BeaverBonusPickem::gameLabel)
        .field("overLabel", &BeaverBonusPickem::overLabel)
        .field("selectDuckLabel", &BeaverBonusPickem::selectDuckLabel)
        .field("findTovoLabel", &BeaverBonusPickem::findTovoLabel)
        .field("callDucksLabel", &BeaverBonusPickem::callDucksLabel)
        .field("winLabel", &BeaverBonusPickem::winLabel)
        .field("sparkleTrail", &BeaverBonusPickem::sparkleTrail)
        .field("pickDuckEffect", &BeaverBonusPickem::pickDuckEffect)
        .field("flyingDuckTemplate", &BeaverBonusPickem::flyingDuckTemplate)
        .method("pickemButtonPressed", &BeaverBonusPickem::pickemButtonPressed)
        .method("updateWaterBaseY", &BeaverBonusPickem::updateWaterBaseY)
        .method("updateLog", &BeaverBonusPickem::updateLog);
}

void BeaverBonusPickem::init()
{
    revealWait = makeShared<SkippableWait>();
    winCounts = makeShared<WinLabelCounts>();
    pickemOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    BonusGamePresenter::instance()->useMultiplier = true;
    Audio::switchMusicKey(MUSIC, -1);
    Audio::stopMusic(MUSIC_FADE_OUT);
    // Without an outcome there is nothing to pick, so the bonus ends before any routine is started
    // or _didInit is set.
    if (!pickemOutcome) {
        logError("BeaverBonusPickem - init - the bonus has no pick'em outcome, so it ends.");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    // Each clip is played first and its time moved afterwards. A duck and its reflection get the
    // same offset, so they stay in step.
    for (int i = 0; i < buttonSelections.count(); ++i) {
        if (buttonPickMeAnimations.hasIndex(i) && buttonPickMeAnimations[i]) {
            buttonPickMeAnimations[i]->play(FLOAT_STATE);
            if (const Shared<ClipState> state = buttonPickMeAnimations[i]->state(FLOAT_STATE))
                state->time = FLOAT_STAGGER * i;
        }
        if (duckReflections.hasIndex(i) && duckReflections[i]) {
            duckReflections[i]->play(REFLECT_STATE);
            if (const Shared<ClipState> state = duckReflections[i]->state(REFLECT_STATE))
                state->time = FLOAT_STAGGER * i;
        }
        animationIndicies.push_back(i);
    }
    // Both loops run without end. The names given here are the ones that revealTovo, revealBeaver
    // and revealAllPicks pass to StopCoroutine, so they must match.
    StartCoroutine("pickDuckToAnimate", pickDuckToAnimate());
    StartCoroutine("alternateLabels", alternateLabels());
    Audio::play("BeaverBonusVO");
    _didInit = true;
}

void BeaverBonusPickem::update()
{
    ChallengeGame::update();
    if (!waterPlane)
        return;
    Vec3 position = waterPlane->transform()->localPosition();
    // The water swings 2 units either side of waterBaseY, so a base of 10 gives 8 to 12. A change
    // of level therefore moves just the base and leaves the swing running.
    position.y =
        CommonEffects::pulsateBetween(waterBaseY - WATER_SWING, waterBaseY + WATER_SWING, WATER_SWING_SPEED, 0);
    waterPlane->transform()->setLocalPosition(position);
}

Routine BeaverBonusPickem::alternateLabels()
{
    // The first pass comes after 7 s with showsTovo false: it hides selectDuckLabel and shows
    // findTovoLabel. The next pass does the reverse.
    for (bool showsTovo = false;; showsTovo = !showsTovo) {
        co_yield RuxoWaitForSeconds(LABEL_SWAP_TIME);
        showLabel(selectDuckLabel, showsTovo);
        showLabel(findTovoLabel, !showsTovo);
    }
}

Routine BeaverBonusPickem::pickDuckToAnimate()
{
    for (;;) {
        // The duck of the last cue sits this draw out, so that two cues in a row move two ducks.
        const bool tookPrevious = animationIndicies.remove(previousAnimationIndex);
        if (animationIndicies.empty()) {
            co_yield RuxoWaitForSeconds(1);
            continue;
        }
        // The upper bound is the count, and the drawn position is turned into a duck's index. With
        // ducks 0 to 4 and duck 2 cued last, the draw is among 0, 1, 3 and 4.
        const int drawn = animationIndicies[Random::range(0, animationIndicies.count())];
        if (buttonPickMeAnimations.hasIndex(drawn) && buttonPickMeAnimations[drawn])
            buttonPickMeAnimations[drawn]->play(PICKME_STATE);
        // The duck left out goes back just if it was in the list, and before
        // previousAnimationIndex is overwritten with the new one.
        if (tookPrevious)
            animationIndicies.push_back(previousAnimationIndex);
        previousAnimationIndex = drawn;
        // The cue gets one second before the duck floats again, and another 0.8 s passes before
        // the next draw, so cues start 1.8 s apart.
        co_yield RuxoWaitForSeconds(1);
        playFloat(drawn);
        co_yield RuxoWaitForSeconds(0.8f);
    }
}

void BeaverBonusPickem::playFloat(int index)
{
    if (buttonPickMeAnimations.hasIndex(index) && buttonPickMeAnimations[index])
        buttonPickMeAnimations[index]->play(FLOAT_STATE);
    if (duckReflections.hasIndex(index) && duckReflections[index])
        duckReflections[index]->play();
}

void BeaverBonusPickem::pickemButtonPressed(const Ref<SceneObject>& button)
{
    const Shared<PickemPick> entry = pickemOutcome ? pickemOutcome->getNextEntry() : nullptr;
    // Input stays off until the reveal is done with it: credits give it back as soon as they are
    // added, Tovo after the ducks have returned, and a beaver after the water has moved.
    WidgetExt::disableAllMouseInput();
    const int index = buttonSelections.indexOf(button);
    // An exhausted outcome or an object that is not one of the ducks cannot be revealed. Input is
    // restored before the bonus ends, because no reveal routine will run to do it.
    if (!entry || index < 0) {
        logError("BeaverBonusPickem - pickemButtonPressed - the outcome has no pick for this duck, so the bonus ends.");
        WidgetExt::enableAllMouseInput();
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    // The text is emptied before it is shown, so that nothing left from an earlier pick appears;
    // revealCredits fills it in later.
    if (const Ref<Label> text = revealTexts.hasIndex(index) ? revealTexts[index] : nullptr) {
        text->setText("");
        text->sceneObject()->setActive(true);
    }
    // The duck cannot be pressed again once input returns; flyInNewDuck turns its colliders back
    // on.
    CommonSceneObject::setObjectCollidersEnabled(button, false);
    Audio::play("BBPickDuck");
    StartCoroutine(revealPick(entry, button, index));
}

Routine BeaverBonusPickem::revealPick(Shared<PickemPick> pick, Ref<SceneObject> button, int index)
{
    // bringNewDucks goes through this list to know which places need a new duck.
    pickedButtons.push_back(index);
    // The effect runs on its own and is still playing when the duck disappears 0.4 s later.
    StartCoroutine(showPopulateAnimation(button));
    co_yield RuxoWaitForSeconds(0.4f);
    button->setActive(false);
    co_yield RuxoWaitForSeconds(0.1f);
    if (pick->pick == BEAVER)
        co_yield StartCoroutine(revealBeaver(button));
    else if (pick->pick == TOVO)
        co_yield StartCoroutine(revealTovo(button));
    else
        co_yield StartCoroutine(revealCredits(pick, button, index));
}

Routine BeaverBonusPickem::showPopulateAnimation(Ref<SceneObject> button)
{
    if (!pickDuckEffect)
        co_return;
    const Ref<SceneObject> effect = instantiate(pickDuckEffect, transform());
    effect->transform()->setPosition(button->transform()->position() + Vec3(0, 0, -1));
    effect->transform()->setLocalScale({1, 1, 1});
    effect->setActive(true);
    co_yield RuxoWaitForSeconds(EFFECT_TIME);
    // The effect may already have been destroyed during the wait, so it is checked again.
    if (effect)
        destroy(effect);
}

Routine BeaverBonusPickem::revealBeaver(Ref<SceneObject> button)
{
    Audio::play("RevealBeaver");
    const Ref<Transform> parent = button->transform()->parent();
    // Until it is raised below, numBeaversPicked is the index of this beaver's figure and pip.
    // Afterwards it is the count: the first beaver uses entry 0 here, then plays dd_beaverSwim1,
    // and fadeLog steps back to log 0.
    if (pickedBeavers.hasIndex(numBeaversPicked))
        seat(pickedBeavers[numBeaversPicked], parent);
    const Ref<Sprite> pip = beaverPips.hasIndex(numBeaversPicked) ? beaverPips[numBeaversPicked] : nullptr;
    if (sparkleTrail && pip) {
        const Ref<SceneObject> trail = instantiate(sparkleTrail, parent);
        trail->transform()->setLocalScale(sparkleTrail->transform()->localScale());
        trail->transform()->setLocalPosition({0, 0, -100});
        trail->setActive(true);
        // The pip lives elsewhere in the scene, so its position is converted into the parent's
        // space for a local move. Just x and y are tweened, which keeps the trail at z -100.
        const Vec2 target = WidgetExt::localPositionOfPosition(parent, pip->transform()->position());
        Tween::moveTo(trail, Axes::xy(target.x, target.y), {.time = TRAIL_TIME, .local = true});
        co_yield RuxoWaitForSeconds(TRAIL_WAIT);
        if (trail)
            destroy(trail);
    } else {
        // The same wait without a trail, so the reveal keeps its timing when the template or pip
        // is missing.
        co_yield RuxoWaitForSeconds(TRAIL_WAIT);
    }
    if (pip)
        pip->setSpriteName("beaver_on");
    // Remembers which figure sits at which duck, so that flyInNewDuck can take it away again. The
    // figure may be null, but the duck is recorded all the same.
    buttonsHoldingBeavers.push_back(
        {button, pickedBeavers.hasIndex(numBeaversPicked) ? pickedBeavers[numBeaversPicked] : nullptr});
    ++numBeaversPicked;
    Audio::play("BeaverSwims");
    if (damBuildingBeaver)
        damBuildingBeaver->play(formatText("dd_beaverSwim{0}", numBeaversPicked), Animator::anyLayer, 0.0f);
    co_yield nextFrame;
    co_yield nextFrame;
    // The previous log's fade left the beaver's parts at alpha 0, so they are made visible again
    // here, two frames after the new swim was started.
    setBeaverAlpha(1);
    co_yield RuxoWaitForSeconds(1);
    co_yield StartCoroutine(fadeLog());
    co_yield StartCoroutine(adjustWaterLevel());

    // With beavers still to find, the player gets control back and the routine ends early.
    if (numBeaversPicked < NUM_BEAVERS_NEEDED) {
        WidgetExt::enableAllMouseInput();
        co_yield RuxoWaitForSeconds(0.3f);
        co_return;
    }
    showLabel(selectDuckLabel, false);
    showLabel(findTovoLabel, false);
    showLabel(callDucksLabel, false);
    // Left running, the loop would bring one of the hidden labels back during the ending.
    StopCoroutine("alternateLabels");
    co_yield RuxoWaitForSeconds(1);
    // Input is still off from the last press and stays off through the reveals and the closing
    // labels, until the bonus has been reported as ended.
    co_yield StartCoroutine(revealAllPicks());
    co_yield StartCoroutine(showGameOver());
    BonusGamePresenter::instance()->gameEnded();
    WidgetExt::enableAllMouseInput();
    co_yield RuxoWaitForSeconds(0.3f);
}

Routine BeaverBonusPickem::fadeLog()
{
    const Ref<Sprite> log = logs.hasIndex(numBeaversPicked - 1) ? logs[numBeaversPicked - 1] : nullptr;
    if (log) {
        // Made transparent before it is activated, so that the log does not flash at full strength
        // before the fade begins.
        log->setAlpha(0);
        log->sceneObject()->setActive(true);
    }
    // The tween calls updateLog with values from 0 to 1, and the wait below lasts just as long. It
    // runs even when there is no log, since it also fades the beaver out.
    Tween::value(sceneObject(), 0, 1, {this, &BeaverBonusPickem::updateLog}, {.time = LOG_FADE_TIME});
    co_yield RuxoWaitForSeconds(LOG_FADE_TIME);
}

void BeaverBonusPickem::updateLog(float alphaValue)
{
    if (const Ref<Sprite> log = logs.hasIndex(numBeaversPicked - 1) ? logs[numBeaversPicked - 1] : nullptr)
        log->setAlpha(alphaValue);
    // The log and the beaver cross-fade: at 0.25 the log has alpha 0.25 and the beaver 0.75.
    setBeaverAlpha(1 - alphaValue);
}

void BeaverBonusPickem::setBeaverAlpha(float alpha)
{
    for (const Ref<Sprite>& part : beaverParts) {
        if (part)
            part->setAlpha(alpha);
    }
}

Routine BeaverBonusPickem::adjustWaterLevel()
{
    Audio::play("BeaverRevealVO");
    // The level moves from WATER_HIGH_Y to WATER_LOW_Y in equal steps, and the last needed beaver
    // brings the fraction to 1. Without the cast, integer division would give 0 until that last
    // beaver.
    const float target =
        std::lerp(WATER_HIGH_Y, WATER_LOW_Y, static_cast<float>(numBeaversPicked) / NUM_BEAVERS_NEEDED);
    // Starts from the present base, so each change carries on from the last level; update applies
    // the moving base to the plane.
    Tween::value(sceneObject(), waterBaseY, target, {this, &BeaverBonusPickem::updateWaterBaseY},
        {.time = WATER_TIME, .ease = Ease::InOutQuad});
    co_yield RuxoWaitForSeconds(WATER_TIME);
}

void BeaverBonusPickem::updateWaterBaseY(float newY)
{
    waterBaseY = newY;
}

Routine BeaverBonusPickem::revealTovo(Ref<SceneObject> button)
{
    showLabel(selectDuckLabel, false);
    showLabel(findTovoLabel, false);
    showLabel(callDucksLabel, true);
    // Stopped so that the alternation does not replace callDucksLabel while the ducks are coming
    // back.
    StopCoroutine("alternateLabels");
    Audio::play("BBRevealTovo");
    seat(pickedTovo, button->transform()->parent());
    // Lets flyInNewDuck recognise the place where Tovo sits and move him home.
    buttonHoldingTovo = button;
    co_yield RuxoWaitForSeconds(0.3f);
    // Waits for the flights and the reshuffle, so that no duck can be pressed until they are over.
    co_yield StartCoroutine(bringNewDucks());
    showLabel(selectDuckLabel, true);
    showLabel(findTovoLabel, false);
    showLabel(callDucksLabel, false);
    WidgetExt::enableAllMouseInput();
}

Routine BeaverBonusPickem::revealCredits(Shared<PickemPick> pick, Ref<SceneObject>, int index)
{
    Audio::play("BBRevealCredit");
    const int64_t credits = creditsOf(*pick);
    if (const Ref<Label> text = revealTexts.hasIndex(index) ? revealTexts[index] : nullptr) {
        text->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true));
        // Recorded so that flyInNewDuck can wipe the amount when a new duck lands here.
        buttonsHoldingText.push_back({buttonSelections[index], text});
    }
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const int64_t before = presenter->currentPayout;
    // Added before the count rather than after it, because another duck may be picked meanwhile.
    // With 100 won and a pick of 50, the total is 150 at once, and a pick made during the count
    // starts from 150.
    presenter->currentPayout += credits;
    // The next duck may be picked while this one counts.
    WidgetExt::enableAllMouseInput();
    co_yield StartCoroutine(winCounts->count(winLabel, BonusGamePresenter::paidFor(before),
        BonusGamePresenter::paidFor(presenter->currentPayout), {this, &BeaverBonusPickem::updatePicks}));
}

void BeaverBonusPickem::updatePicks(int64_t value)
{
    // The value has already been through paidFor in revealCredits, so here it is just formatted.
    if (winLabel)
        winLabel->setText(CreditsEconomy::convertCredits(value, true));
}

int64_t BeaverBonusPickem::creditsOf(const PickemPick& pick)
{
    // The amount is read from the pick's text, the same field that holds the beaver and Tovo
    // codes.
    return PickText::credits(pick.pick);
}

Routine BeaverBonusPickem::bringNewDucks()
{
    Audio::play("PerfectDuckCall");
    Audio::play("RevealTovoVO", 1, 0, 0.5f);
    for (int i = 0; i < pickedButtons.count(); ++i) {
        const int index = pickedButtons[i];
        // reversedDucks numbers the ducks from 1, so index 4 is looked up as 5. A duck listed
        // there flies in from the right, the others from the left. The flights overlap, starting
        // 0.4 s apart.
        StartCoroutine(flyInNewDuck(index, !reversedDucks.contains(index + 1)));
        co_yield RuxoWaitForSeconds(0.4f);
    }
    // Together with the 0.4 s after the last start this makes 3 s, the time flyInNewDuck takes to
    // land its duck. For three ducks the last starts at 0.8 s, and the reshuffle begins at 3.8 s.
    co_yield RuxoWaitForSeconds(2.6f);
    co_yield StartCoroutine(reshuffleDucks());
}

Routine BeaverBonusPickem::flyInNewDuck(int buttonIndex, bool shouldFlyFromLeft)
{
    const Ref<SceneObject> button = buttonSelections.hasIndex(buttonIndex) ? buttonSelections[buttonIndex] : nullptr;
    if (!button)
        co_return;
    Audio::play("DuckFlockFlap");
    Ref<SceneObject> duck;
    if (flyingDuckTemplate) {
        duck = instantiate(flyingDuckTemplate, transform());
        // A negative x scale mirrors the duck, so that one coming from the right faces the way it
        // flies.
        duck->transform()->setLocalScale(
            {shouldFlyFromLeft ? FLYING_DUCK_SCALE : -FLYING_DUCK_SCALE, FLYING_DUCK_SCALE, FLYING_DUCK_SCALE});
        duck->transform()->setPosition(
            button->transform()->position() + Vec3(shouldFlyFromLeft ? -DUCK_FLIGHT_OFFSET : DUCK_FLIGHT_OFFSET, 0, 0));
        duck->setActive(true);
        Tween::moveTo(duck, button->transform()->position(), {.time = DUCK_FLIGHT_TIME, .ease = Ease::Linear});
    }
    co_yield RuxoWaitForSeconds(2);
    // The landing starts 2 s into a flight of 2.5 s, so the duck is still gliding the last stretch
    // as it plays.
    if (const Ref<Animator> animator = duck ? duck->component<Animator>() : nullptr)
        animator->play("duck_land");
    co_yield RuxoWaitForSeconds(1);
    Audio::play("DuckSplash");
    if (duck)
        destroy(duck);
    // Undoes what the press did: the real duck takes the flying one's place and can be picked
    // again.
    button->setActive(true);
    CommonSceneObject::setObjectCollidersEnabled(button, true);

    // What the duck showed goes back where the figures wait, or is wiped.
    bool returned = false;
    // Just the figure moves back to where it waits. numBeaversPicked is not lowered, so a beaver
    // already found still counts towards the end of the bonus.
    for (int i = 0; i < buttonsHoldingBeavers.count(); ++i) {
        if (buttonsHoldingBeavers[i].first == button) {
            seat(buttonsHoldingBeavers[i].second,
                CommonSceneObject::findDirectChild(sceneObject(), "beavers")
                    ? CommonSceneObject::findDirectChild(sceneObject(), "beavers")->transform()
                    : transform());
            buttonsHoldingBeavers.removeAt(i);
            returned = true;
            // The list has just lost an entry, so the search stops here rather than going on with
            // a stale position.
            break;
        }
    }
    if (!returned && button == buttonHoldingTovo) {
        const Ref<SceneObject> home = CommonSceneObject::findDirectChild(sceneObject(), "Tovo");
        seat(pickedTovo, home ? home->transform() : transform());
        returned = true;
    }
    // Looked at just when the duck held neither a beaver nor Tovo, since a place shows one thing
    // at a time.
    for (int i = 0; !returned && i < buttonsHoldingText.count(); ++i) {
        if (buttonsHoldingText[i].first == button) {
            if (buttonsHoldingText[i].second)
                buttonsHoldingText[i].second->setText("");
            buttonsHoldingText.removeAt(i);
            break;
        }
    }
    animationIndicies.push_back(buttonIndex);
    playFloat(buttonIndex);
}

Routine BeaverBonusPickem::reshuffleDucks()
{
    StartCoroutine(shuffleItemsReshuffledText());
    // The number of flips has to be even: after four changes of sign each duck faces the way it
    // did before, while an odd number would leave them all mirrored.
    for (int flip = 0; flip < 4; ++flip) {
        for (const Ref<SceneObject>& button : buttonSelections) {
            Vec3 scale = button->transform()->localScale();
            scale.x = -scale.x;
            button->transform()->setLocalScale(scale);
        }
        co_yield RuxoWaitForSeconds(0.3f);
    }
    co_yield RuxoWaitForSeconds(2);
}

Routine BeaverBonusPickem::shuffleItemsReshuffledText()
{
    setActive(itemText, true);
    setActive(reshuffleText, true);
    setActive(reshuffleBackdrop, true);
    co_yield RuxoWaitForSeconds(1);
    const Ref<SceneObject> itemsLabel = itemText ? CommonSceneObject::findChild(itemText, "itemsLabel", true) : nullptr;
    const Ref<SceneObject> reshuffleLabel =
        reshuffleText ? CommonSceneObject::findChild(reshuffleText, "reshuffleLabel", true) : nullptr;
    playTween(itemsLabel, true, false);
    playTween(reshuffleLabel, true, false);
    // Sends both texts to the same step of their own paths. A missing text or point is skipped,
    // and the other text still moves.
    const auto moveBoth = [&](int point, float time) {
        if (itemText && itemPoints.hasIndex(point) && itemPoints[point])
            Tween::moveTo(
                itemText, itemPoints[point]->transform()->position(), {.time = time, .ease = Ease::InOutCubic});
        if (reshuffleText && reshufflePoints.hasIndex(point) && reshufflePoints[point])
            Tween::moveTo(reshuffleText, reshufflePoints[point]->transform()->position(),
                {.time = time, .ease = Ease::InOutCubic});
    };
    // Points 0 to 3 take half a second each and point 4 a quarter. With the second before and the
    // second after, the texts are on screen for about 4 s.
    for (int point = 0; point < 4; ++point) {
        moveBoth(point, 0.5f);
        co_yield RuxoWaitForSeconds(0.5f);
    }
    moveBoth(4, 0.25f);
    co_yield RuxoWaitForSeconds(1);
    setActive(itemText, false);
    setActive(reshuffleText, false);
    setActive(reshuffleBackdrop, false);
    // The colour tweens are played back, because the next reshuffle plays them forward again.
    playTween(itemsLabel, false, false);
    playTween(reshuffleLabel, false, false);
}

Routine BeaverBonusPickem::revealAllPicks()
{
    // The ducks are about to be destroyed one by one, so the cue that animates them must stop
    // first.
    StopCoroutine("pickDuckToAnimate");
    showLabel(selectDuckLabel, false);
    showLabel(findTovoLabel, false);
    Shared<PickemPick> reveal = pickemOutcome->getNextReveal();
    // Figures below this index belong to beavers already found, so the unpicked ones start after
    // them. Unpicked Tovos come from their own list, revealTovos, and start at 0.
    int nextBeaver = numBeaversPicked;
    int nextTovo = 0;
    co_yield RuxoWaitForSeconds(0.5f);
    for (; reveal; reveal = pickemOutcome->getNextReveal()) {
        int index = -1;
        // Takes the first duck still active; the picked ones were switched off by revealPick. The
        // loop ends when the reveals or the active ducks run out, whichever comes first.
        for (int i = 0; i < buttonSelections.count() && index < 0; ++i) {
            if (buttonSelections[i] && buttonSelections[i]->isActive())
                index = i;
        }
        if (index < 0)
            break;
        const Ref<SceneObject> duck = buttonSelections[index];
        // Fetched before the duck is destroyed, because the figure that replaces it is seated
        // under the same parent.
        const Ref<Transform> parent = duck->transform()->parent();
        duck->setActive(false);
        destroy(duck);
        if (reveal->pick == BEAVER || reveal->pick == TOVO) {
            const bool isBeaver = reveal->pick == BEAVER;
            const Ref<SceneObject> figure = isBeaver
                ? (pickedBeavers.hasIndex(nextBeaver) ? pickedBeavers[nextBeaver++] : nullptr)
                : (revealTovos.hasIndex(nextTovo) ? revealTovos[nextTovo++] : nullptr);
            seat(figure, parent);
            if (const Ref<Sprite> sprite = figure ? figure->componentInChildren<Sprite>() : nullptr)
                sprite->setColor(CREDIT_GREY.withAlpha(1));
        } else if (const Ref<Label> text = revealTexts.hasIndex(index) ? revealTexts[index] : nullptr) {
            // The style is taken off first, so that the styler has none to lay over the grey set
            // below.
            if (const Ref<UILabelStyler> styler = text->component<UILabelStyler>())
                styler->style = nullptr;
            text->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(creditsOf(*reveal)), true));
            text->setColor(CREDIT_GREY);
            text->effectStyle = Label::Effect::None;
            text->colorMode = Label::ColorMode::Solid;
            text->sceneObject()->setActive(true);
        }
        // Once the player skips, the remaining reveals follow at once, without sound or pause.
        if (!revealWait->isSkipping) {
            Audio::play("BBRevealOtherDucks");
            co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
        }
    }
    co_yield RuxoWaitForSeconds(0.5f);
}

Routine BeaverBonusPickem::showGameOver()
{
    setActive(gameLabel, true);
    // Each word fades in through its alpha tween, the second 0.2 s after the first. Two seconds
    // later both play their colour tween, and the whole ending lasts 4.2 s.
    playTween(gameLabel, true, true);
    co_yield RuxoWaitForSeconds(0.2f);
    setActive(overLabel, true);
    playTween(overLabel, true, true);
    co_yield RuxoWaitForSeconds(2);
    playTween(gameLabel, true, false);
    playTween(overLabel, true, false);
    Audio::play("BBEndBonus");
    co_yield RuxoWaitForSeconds(2);
}

void BeaverBonusPickem::showLabel(const Ref<SceneObject>& label, bool shown)
{
    setActive(label, shown);
}

} // namespace casino

/*
 * Runs a wheel bonus whose result is fixed before the player does anything: init reads the
 * outcome, adds up the win and finds the angle the wheel must rest at. A pick then sends trails
 * and bursts to the lit pins, clears the other pick objects and slides the wheel into place. From
 * there a click or a swipe turns the wheel, and both end in onWheelStop, which leads to the
 * highlights and the rollup. currentState gates the clicks, the wheel updates and the end of the
 * colour pulses, so the order in which it changes matters.
 */
#include "games/wow01/Wow01BonusWheel.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameType.h"
#include "bonus/ChallengeGame.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/math/CommonMath.h"
#include "core/text/CommonText.h"
#include "games/wow01/ThreeColorWheelPickOutcomeManager.h"
#include "games/wow01/WorldOfWheels01Choice.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Strings.h"
#include "platform/math/Scalar.h"
#include "platform/render/Particles.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextureWidget.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/vfx/VisualEffectComponent.h"
#include "ui/touch/SkippableWait.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(Wow01BonusWheel, WorldOfWheelsBonus);

namespace {

constexpr float SLICE_DEGREES = 36;
constexpr float FIRST_RESTING_ANGLE = 54;

constexpr int WHEEL_LAYER = 8;
constexpr int TOP_LAYER = 10;

constexpr Color PICK_PULSE{1, 1, 0.54901963f, 1};
constexpr Color YELLOW{1, 0.92156863f, 0.015686275f, 1};

constexpr Vec3 WHEEL_PLACE{0, -70, -10};
constexpr Vec3 SPIN_FRAME_PLACE{-785, -595, 0};
constexpr Vec3 WIN_FRAME_PLACE{785, -595, 0};
constexpr Vec3 BURST_OFFSET{0, 0, -10};
constexpr Vec3 HIGHLIGHT_OFFSET{-40, 0, 0};
constexpr float MIDDLE_PIN_REACH = 10;
constexpr float TRAIL_UNITS_PER_SPEED = 135.255f;

constexpr float QUICK = 0.25f;
constexpr float PICK_PULSE_TIME = 1;
constexpr float TRAIL_TIME = 0.5f;
constexpr float PIN_LIGHT_DELAY = 0.4f;
constexpr float BURST_LINGER_TIME = 2.5f;
constexpr float HIGHLIGHT_TIME = 1;

// Both limits belong to the middle: an x of -10 or 10 is still green, -11 is red and 11 is blue.
Color pointerColorAt(float x)
{
    if (x < -MIDDLE_PIN_REACH)
        return Color::red();
    return x > MIDDLE_PIN_REACH ? Color::blue() : Color::green();
}

// Each coordinate loses its fraction before the subtraction, so from (0.9, 0) to (3.9, 4) the
// differences are -3 and -4, and the root is taken of 25.
int wholeDistance(Vec3 from, Vec3 to)
{
    const int x = static_cast<int>(from.x) - static_cast<int>(to.x);
    const int y = static_cast<int>(from.y) - static_cast<int>(to.y);
    return CommonMath::fastIntSqrt(x * x + y * y);
}

} // namespace

void Wow01BonusWheel::describe(Description<Wow01BonusWheel>& type)
{
    type.method("clickSpinButton", &Wow01BonusWheel::clickSpinButton)
        .field("managerOfResultOfChoices", &Wow01BonusWheel::managerOfResultOfChoices)
        .field("pickButtons", &Wow01BonusWheel::pickButtons)
        .field("bonusWheelPanel", &Wow01BonusWheel::bonusWheelPanel)
        .field("bonusWheel", &Wow01BonusWheel::bonusWheel)
        .field("wheelSprite", &Wow01BonusWheel::wheelSprite)
        .field("wheelLabels", &Wow01BonusWheel::wheelLabels)
        .field("wheelPins", &Wow01BonusWheel::wheelPins)
        .field("highlightPos", &Wow01BonusWheel::highlightPos)
        .field("winAmountForPureCredits", &Wow01BonusWheel::winAmountForPureCredits)
        .field("spinButtonEnabled", &Wow01BonusWheel::spinButtonEnabled)
        .field("spinButtonDisabled", &Wow01BonusWheel::spinButtonDisabled)
        .field("spinText", &Wow01BonusWheel::spinText)
        .field("bannerLabel", &Wow01BonusWheel::bannerLabel)
        .field("backgroundUITexture", &Wow01BonusWheel::backgroundUITexture)
        .field("spinFrameParent", &Wow01BonusWheel::spinFrameParent)
        .field("winFrameParent", &Wow01BonusWheel::winFrameParent)
        .field("explosionEffectTemplate", &Wow01BonusWheel::explosionEffectTemplate)
        .field("whiteWheelExplosionVFX", &Wow01BonusWheel::whiteWheelExplosionVFX)
        .field("sparkleTrailVFX", &Wow01BonusWheel::sparkleTrailVFX)
        .field("piePieceHeighlightVFX", &Wow01BonusWheel::piePieceHeighlightVFX)
        .field("delayBetweenAnimations", &Wow01BonusWheel::delayBetweenAnimations);
}

void Wow01BonusWheel::init()
{
    currentState = BonusStates::GAME_BEGIN;
    bannerLabel->setText(Localize::textUpper("pick_an_object"));
    StartCoroutine(pingPongAnimateColorOfUISpriteArray(
        pickButtons, PICK_PULSE, BonusStates::PICK_MADE_ANIMATING, PICK_PULSE_TIME));
    showBaseGame(false);
    Audio::switchMusicKey("");
    Audio::playMusic("wheel_slows_to_stop_wow04");

    wheelOutcome = BonusGameManager::instance()->outcomes.at(BonusGameType::PORTAL).as<WheelOutcome>();
    wheelPick = wheelOutcome->getNextEntry();
    wheelPickValue = wheelOutcome->parameter;
    // The width comes from wheelPins, so a value of 5 with three pins becomes "101".
    wheelPickMask = maskOf(wheelPickValue, wheelPins.count());
    // This has to come before the loop below: readSlices needs the first entry in wheelPick, while
    // the loop moves wheelPick on until it is null. The first entry's credits are part of the
    // total too.
    readSlices();
    for (; wheelPick; wheelPick = wheelOutcome->getNextEntry())
        finalResultValue += wheelPick->credits;

    findFollowUp();
    // The full win is stored before the pick and the spin, which only present it.
    BonusGamePresenter::portalPayout = finalResultValue;
    BonusGamePresenter::instance()->currentPayout = finalResultValue;
    _didInit = true;
}

void Wow01BonusWheel::clickBonusButton(const Ref<SceneObject>& clickedSprite)
{
    // Only the first click counts, because the state moves on before the routine starts and no
    // later step returns to GAME_BEGIN.
    if (currentState != BonusStates::GAME_BEGIN)
        return;
    playRevealSound();
    currentState = BonusStates::PICK_MADE_ANIMATING;
    const Ref<WorldOfWheels01Choice> choice = clickedSprite->component<WorldOfWheels01Choice>();
    // An object without the choice component is treated as index 0.
    playerSelection = choice ? choice->index : 0;
    managerOfResultOfChoices->makePick(wheelPickValue, playerSelection);
    // Hidden before the routine runs, so that its loop over the pick objects, which skips inactive
    // ones, spends no reveal on the one that was clicked.
    clickedSprite->setActive(false);
    StartCoroutine(displayResultsOfChoice(clickedSprite));
}

void Wow01BonusWheel::clickSpinButton()
{
    // A swipe leaves the state as it is, but switches the button off.
    if (currentState != BonusStates::PICK_MADE_READY_TO_SPIN || !spinButtonEnabled->isActiveSelf())
        return;
    toggleSpinState(false);
    // offerSpin adds this component before it sets the state required above, and the lookup relies
    // on that order. It is removed so that a swipe can't turn the wheel while the spinner does.
    const Ref<SwipeableWheel> swipe = bonusWheel->component<SwipeableWheel>();
    swipe->enableSwipe(false);
    destroy(swipe);
    currentState = BonusStates::WHEEL_SPIN;
    playLeftWheelExplosion();
    // The spinner gets the same resting angle and the same stop handler as the swipe, so both ways
    // of spinning finish alike.
    wheelSpinningObject = makeShared<WheelSpinner>(
        bonusWheel, wheelPointerRestingAngle, Delegate<void()>{this, &Wow01BonusWheel::onWheelStop});
    bannerLabel->setText(Localize::text("good_luck"));
}

void Wow01BonusWheel::update()
{
    ChallengeGame::update();
    // The spinner object is kept after the wheel stops, but onWheelStop changes the state, and
    // that ends these updates.
    if (_didInit && currentState == BonusStates::WHEEL_SPIN && wheelSpinningObject)
        wheelSpinningObject->updateWheel();
}

void Wow01BonusWheel::readSlices()
{
    // Slices and labels are matched by position, so wheelLabels needs at least one label for each
    // entry in wins.
    for (int i = 0; i < wheelPick->wins.count(); ++i) {
        const Shared<WheelPick>& slice = wheelPick->wins[i];
        // A negative winIndex counts as 0 in the comparison. The matching slice's position sets
        // the angle: position 3 gives 54 + 3 * 36 = 162 degrees. With no match the angle stays at
        // 0, and with several the last one counts.
        if (std::max(slice->winIndex, 0) == wheelOutcome->roundStopIDS[0])
            wheelPointerRestingAngle = FIRST_RESTING_ANGLE + i * SLICE_DEGREES;
        if (slice->credits > 0)
            wheelLabels[i]->setText(CommonText::makeVertical(
                CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(slice->credits), false)));
        else
            wheelLabels[i]->setEnabled(false);
    }
}

// Builds the binary digits from the lowest bit up, putting each in front of the last, then pads
// with zeros to the number of pins. With three pins, 1 gives "001" and 0 gives "000", while 8
// gives "1000", which is longer than the pins and is not cut.
std::string Wow01BonusWheel::maskOf(int value, int pins)
{
    std::string mask;
    for (int bits = value; bits > 0; bits >>= 1)
        mask.insert(mask.begin(), (bits & 1) ? '1' : '0');
    if (std::ssize(mask) < pins)
        mask.insert(0, pins - std::ssize(mask), '0');
    return mask;
}

List<int> Wow01BonusWheel::litPins() const
{
    // A bit above the last pin has no pointer to light.
    List<int> lit;
    // The first digit is the highest bit, so the position has to be turned round to get the pin:
    // "110" gives pin 2 and then pin 1. The results index both wheelPins and highlightPos.
    for (int digit = 0; digit < std::ssize(wheelPickMask); ++digit) {
        const int pin = std::ssize(wheelPickMask) - 1 - digit;
        if (wheelPickMask[digit] == '1' && pin < wheelPins.count())
            lit.push_back(pin);
    }
    return lit;
}

void Wow01BonusWheel::playRevealSound() const
{
    // Silent while the reveals are being skipped, so that the sounds don't pile up.
    if (!revealWait->isSkipping)
        Audio::play(Audio::soundMap("reveal_not_chosen"));
}

Routine Wow01BonusWheel::displayResultsOfChoice(Ref<SceneObject> clickedSprite)
{
    Audio::play("fireworkswhiz01");
    // The clicked object is already inactive, but its transform still tells where the trails
    // start.
    playSparkleTrailAnimation(clickedSprite);
    co_yield RuxoWaitForSeconds(TRAIL_TIME);
    // The bursts are started without waiting for them, so the pins light up while the remaining
    // pick objects are being cleared.
    for (const int pin : litPins())
        StartCoroutine(explosionEffect(wheelPins[pin]));
    Audio::play("wheel_wow01_pointer_travels_to_wheel");

    for (int i = 0; i < pickButtons.count(); ++i) {
        if (!pickButtons[i]->sceneObject()->isActiveSelf())
            continue;
        // Each object still showing costs one wait, which the player may cut short. At the default
        // delay of 0.5, two remaining objects take a second.
        co_yield StartCoroutine(revealWait->wait(delayBetweenAnimations));
        playRevealSound();
        pickButtons[i]->sceneObject()->setActive(false);
    }

    co_yield StartCoroutine(animateUITextureColor(backgroundUITexture, Color::white(), QUICK));
    // The three lists in this call go together by position: transform, target place, and one
    // shared duration.
    co_yield StartCoroutine(
        animatePositionsInParallelArrays({bonusWheelPanel->transform(), spinFrameParent, winFrameParent},
            {WHEEL_PLACE, SPIN_FRAME_PLACE, WIN_FRAME_PLACE}, QUICK));
    // The spin is offered only once the panel has arrived, so neither the button nor a swipe can
    // start a wheel that is still sliding.
    offerSpin();
    co_yield nextFrame;
}

void Wow01BonusWheel::offerSpin()
{
    toggleSpinState(true);
    enableSwipeToSpin();
    currentState = BonusStates::PICK_MADE_READY_TO_SPIN;
    bannerLabel->setText(Localize::textUpper("spin_the_wheel"));
    StartCoroutine(pingPongAnimateColorOfUISpriteArray(
        {spinButtonEnabled->componentInChildren<Sprite>()}, YELLOW, BonusStates::WHEEL_SPIN, QUICK));
    Audio::play(Audio::soundMap("wheel_click_to_spin"));
}

void Wow01BonusWheel::toggleSpinState(bool isOn)
{
    // Exactly one of the two button objects is active after this call. clickSpinButton reads the
    // enabled one's active flag, so this is more than a change of looks.
    spinButtonEnabled->setActive(isOn);
    spinButtonDisabled->setActive(!isOn);
    spinText->setColor(isOn ? YELLOW : Color::grey());
}

void Wow01BonusWheel::enableSwipeToSpin()
{
    bonusWheel->addComponent<SwipeableWheel>()->init(bonusWheel, wheelPointerRestingAngle,
        {this, &Wow01BonusWheel::onSwipeStart}, {this, &Wow01BonusWheel::onWheelStop}, wheelSprite);
}

void Wow01BonusWheel::onSwipeStart()
{
    playLeftWheelExplosion();
    toggleSpinState(false);
    bannerLabel->setText(Localize::text("good_luck"));
}

void Wow01BonusWheel::onWheelStop()
{
    // Reached from the spinner as well as from the swipe.
    currentState = BonusStates::WHEEL_FINISHED_SPINNING;
    StartCoroutine(endMainBonusGame());
}

Routine Wow01BonusWheel::endMainBonusGame()
{
    Audio::play("WoW_reveal_common_bonus");
    co_yield StartCoroutine(highlightWinBoxes());
    co_yield StartCoroutine(rollUpAndMoveOn(finalResultValue, winAmountForPureCredits));
}

Routine Wow01BonusWheel::highlightWinBoxes()
{
    // The highlights for all lit pins appear together and share the single wait after the loop, so
    // three pins take no longer than one.
    for (const int pin : litPins()) {
        _piePieceHeighlightVFX = createEffect(piePieceHeighlightVFX, "piePieceHeighlightVFX", TOP_LAYER,
            highlightPos[pin]->transform(), HIGHLIGHT_OFFSET);
        if (_piePieceHeighlightVFX)
            _piePieceHeighlightVFX->transform()->setLocalRotation(Quat::identity());
        _piePieceHeighlightVFX = nullptr;
    }
    co_yield RuxoWaitForSeconds(HIGHLIGHT_TIME);
}

void Wow01BonusWheel::playSparkleTrailAnimation(const Ref<SceneObject>& clickedSprite)
{
    // A pin's position is relative to the panel, so the panel's own position is added: a pin at
    // (-60, 200) in a panel at (0, -100) ends at (-60, 100). The clicked object's position must be
    // measured in that same outer space. The trails are aimed before the panel slides away.
    for (const int pin : litPins())
        addSparkleTrail(clickedSprite->transform()->localPosition(),
            wheelPins[pin]->transform()->localPosition() + bonusWheelPanel->transform()->localPosition());
}

void Wow01BonusWheel::addSparkleTrail(Vec3 start, Vec3 finish)
{
    _sparkleTrailVFX = createEffect(sparkleTrailVFX, "sparkleTrailVFX", TOP_LAYER, transform(), start);
    if (!_sparkleTrailVFX)
        return;

    // Particles fly in the plane of their object, so it is the trail's x axis that looks at the pointer.
    const Vec3 way = finish - start;
    // The angle is measured from the x axis, so a pointer straight above the start turns the trail
    // by 90 degrees.
    _sparkleTrailVFX->transform()->setEulerAngles({0, 0, std::atan2(way.y, way.x) * degreesPerRadian});
    _sparkleTrailVFX->transform()->setLocalScale(Vec3::one());
    for (const Ref<Particles>& particles : _sparkleTrailVFX->componentsInChildren<Particles>()) {
        particles->transform()->setLocalRotation(Quat::identity());
        particles->startColor = pointerColorAt(finish.x);
        // Only these particles have their speed fitted to the distance, so that a longer trail
        // flies faster: 541 units give a start speed of about 4.
        if (containsText(particles->sceneObject()->name(), "Sparkle29_A"))
            particles->startSpeed = wholeDistance(start, finish) / TRAIL_UNITS_PER_SPEED;
    }
    _sparkleTrailVFX = nullptr;
}

Routine Wow01BonusWheel::explosionEffect(Ref<SceneObject> pinToTarget)
{
    const Ref<SceneObject> burst = createEffect(explosionEffectTemplate, "explosionEffectTemplate",
        pinToTarget->layer(), pinToTarget->transform(), BURST_OFFSET);
    // The pin turns white 0.4 seconds into the burst, and the burst is removed 2.5 seconds after
    // that. The pin lights up even if no burst could be made.
    co_yield RuxoWaitForSeconds(PIN_LIGHT_DELAY);
    pinToTarget->componentInChildren<Sprite>()->setColor(Color::white());
    co_yield RuxoWaitForSeconds(BURST_LINGER_TIME);
    if (burst)
        destroy(burst);
}

void Wow01BonusWheel::playLeftWheelExplosion()
{
    _whiteWheelExplosionVFX = createEffect(
        whiteWheelExplosionVFX, "whiteWheelExplosionVFX", WHEEL_LAYER, bonusWheel->transform(), Vec3::zero());
    if (!_whiteWheelExplosionVFX)
        return;
    Ref<VisualEffectComponent> effect = _whiteWheelExplosionVFX->component<VisualEffectComponent>();
    // A template that brings its own effect component keeps its settings; one without gets a
    // component whose duration is left to script. Both are then reset and played.
    if (!effect) {
        effect = _whiteWheelExplosionVFX->addComponent<VisualEffectComponent>();
        effect->playOnCreate = true;
        effect->durationType = VisualEffectComponent::EffectDuration::ScriptControlled;
    }
    effect->Reset();
    effect->Play();
}

// Takes the list by value because the routine outlives the call that started it, and offerSpin
// passes a temporary list.
Routine Wow01BonusWheel::pingPongAnimateColorOfUISpriteArray(
    List<Ref<Sprite>> spriteList, Color animateTo, BonusStates stateToEndOn, float duration)
{
    // The starting colours are remembered so that each sprite blends from its own colour and gets
    // it back at the end.
    List<Color> colors;
    for (const Ref<Sprite>& sprite : spriteList)
        colors.push_back(sprite->color());
    const auto blend = [&](float amount) {
        for (int i = 0; i < spriteList.count(); ++i)
            spriteList[i]->setColor(mix(colors[i], animateTo, amount));
    };

    // The state is compared once per step and must equal stateToEndOn at that moment; being past
    // it does not end the loop.
    for (int step = 1; currentState != stateToEndOn; ++step) {
        // The amount climbs from 0 to 1 and falls back, each way taking one duration: with 0.25
        // seconds it is halfway at 0.125, full at 0.25 and back to 0 at 0.5.
        blend(pingPong(step * STEP / duration, 1));
        co_yield RuxoWaitForSeconds(STEP);
    }
    blend(0);
}

} // namespace casino

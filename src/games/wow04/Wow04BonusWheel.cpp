/*
 * Runs a pick followed by a spin of one or two wheels, with the win settled before the player
 * touches anything. init() reads the outcome into wheelPickMask, the two resting angles and the
 * total payout; the pick then only reveals which pins are lit, and the lit pins decide which
 * wheels spin. currentState orders the steps and turns away clicks that come at the wrong time. A
 * button spin is driven by update() and a swipe by its own component, but both finish in endSpin,
 * which starts the highlights and the roll-up.
 */
#include "games/wow04/Wow04BonusWheel.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameType.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/json/JSON.h"
#include "core/math/CommonMath.h"
#include "core/scene/CommonSceneObject.h"
#include "core/text/CommonText.h"
#include "games/wow04/WheelPickOutcomeManager.h"
#include "games/wow04/WorldOfWheelsChoice.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Strings.h"
#include "platform/math/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/vfx/VisualEffectComponent.h"
#include "ui/touch/SkippableWait.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(Wow04BonusWheel, WorldOfWheelsBonus);

namespace {

/// A slice's prize at the bet, written down the slice. Eight digits in a column shrink past reading at the highest
/// bets, so a prize of a whole number of ten thousands from a million up is written short ("2.5M"), which is exact.
std::string sliceText(int64_t credits)
{
    const int64_t paid = BonusGamePresenter::paidFor(credits);
    // Two decimals of a million move in steps of 10,000, so 1,230,000 loses nothing in the short
    // form, while 1,234,567 leaves a remainder of 4,567 and is written in full, as are prizes from
    // a billion up.
    if (paid >= 1'000'000 && paid < 1'000'000'000 && paid % 10'000 == 0)
        return CommonText::makeVertical(CreditsEconomy::convertCreditsAbbreviated(paid, true, 2));
    return CommonText::makeVertical(CreditsEconomy::convertCredits(paid, false));
}

constexpr int WHEEL_LAYER = 8;
constexpr int TOP_LAYER = 10;
constexpr float FOUR_BY_THREE = 1.3333334f;
constexpr float TRAIL_UNITS_PER_SPEED = 135.255f;
constexpr float TRAIL_TIME = 0.5f;
constexpr float PIN_LIGHT_DELAY = 0.4f;
constexpr float BURST_LINGER_TIME = 2.5f;
constexpr float HIGHLIGHT_TIME = 1;
constexpr float DECELERATION = -80;
constexpr Vec3 BURST_OFFSET{0, 0, -10};
constexpr Color YELLOW{1, 0.92156863f, 0.015686275f, 1};
// The mask's first three digits are the red pins of the right wheel, the last three the blue pins of the left.
constexpr int FIRST_LEFT_DIGIT = 3;

} // namespace

void Wow04BonusWheel::describe(Description<Wow04BonusWheel>& type)
{
    using W = Wow04BonusWheel;
    type.method("clickSpinButton", &W::clickSpinButton)
        .field("blueResult", &W::blueResult)
        .field("managerOfResultOfChoices", &W::managerOfResultOfChoices)
        .field("leftBonusWheel", &W::leftBonusWheel)
        .field("rightBonusWheel", &W::rightBonusWheel)
        .field("winAmountForPureCredits", &W::winAmountForPureCredits)
        .field("parentOfWheelPins", &W::parentOfWheelPins)
        .field("spinButtonEnabled", &W::spinButtonEnabled)
        .field("spinButtonDisabled", &W::spinButtonDisabled)
        .field("spinText", &W::spinText)
        .field("explosionEffectTemplate", &W::explosionEffectTemplate)
        .field("highlightPos", &W::highlightPos)
        .field("pickMeText", &W::pickMeText)
        .field("bannerLabel", &W::bannerLabel)
        .field("whiteWheelExplosionVFX", &W::whiteWheelExplosionVFX)
        .field("sparkleTrailVFX", &W::sparkleTrailVFX)
        .field("piePieceHeighlightVFX", &W::piePieceHeighlightVFX)
        .field("wheelSprite", &W::wheelSprite)
        .field("delayBetweenAnimations", &W::delayBetweenAnimations);
}

// Writes the value in binary, highest bit first, padded to one digit per pin: 19 gives "10011" and
// then "010011", and 0 gives all zeros because the loop never runs. The value must fit in PINS
// bits, since an extra digit in front would shift every pin's place in the mask.
std::string Wow04BonusWheel::getActivatedPicksAsString(int bitmask)
{
    std::string mask;
    for (int bits = bitmask; bits > 0; bits >>= 1)
        mask.insert(mask.begin(), (bits & 1) ? '1' : '0');
    if (std::ssize(mask) < PINS)
        mask.insert(0, PINS - std::ssize(mask), '0');
    return mask;
}

// Gives particles a start speed in proportion to the distance, measured in whole units. From (0,
// 0) to (300, 400) the distance is 500 and the speed about 3.7. On a screen narrower than 4:3 the
// speed shrinks with the aspect, so at 1:1 it is three quarters of that, about 2.8.
float Wow04BonusWheel::trailSpeed(Vec3 from, Vec3 to, float aspect)
{
    const int dx = static_cast<int>(from.x) - static_cast<int>(to.x);
    const int dy = static_cast<int>(from.y) - static_cast<int>(to.y);
    float speed = static_cast<float>(CommonMath::fastIntSqrt(dx * dx + dy * dy)) / TRAIL_UNITS_PER_SPEED;
    if (aspect >= 1 && aspect < FOUR_BY_THREE)
        speed /= FOUR_BY_THREE / aspect;
    return speed;
}

void Wow04BonusWheel::init()
{
    currentState = bonusStates::GAME_BEGIN;
    revealWait = makeShared<SkippableWait>();
    showBaseGame(false);
    pins.clear();
    // The order of the children is the numbering of the pins: child n answers to bit n of the
    // pick's value, so moving a child in the template changes which pin lights up.
    for (const Ref<SceneObject>& pin : CommonSceneObject::findDirectChildren(parentOfWheelPins))
        pins.push_back(pin);
    Audio::switchMusicKey("", Audio::NO_FADEOUT_OVERRIDE);
    Audio::playMusic("wheel_slows_to_stop_wow04", 2, 0, false);

    wheelOutcome = BonusGameManager::instance()->outcomes.at(BonusGameType::PORTAL).as<WheelOutcome>();
    wheelPick = wheelOutcome->getNextEntry();
    wheelPickValue = wheelOutcome->parameter;
    wheelPickMask = getActivatedPicksAsString(wheelPickValue);
    // A missing round is read as an empty list, which leaves that wheel's labels and resting angle
    // as they were.
    readLeftWheel(
        wheelOutcome->rounds.hasIndex(0) ? wheelOutcome->rounds[0]->getJsonArray("wins") : List<Shared<JSON>>{});
    readRightWheel(
        wheelOutcome->rounds.hasIndex(1) ? wheelOutcome->rounds[1]->getJsonArray("wins") : List<Shared<JSON>>{});

    int64_t total = 0;
    // The first entry was already taken above, so the loop adds it before asking for the next:
    // rounds of 500 and 200 credits give 700. It runs until the outcome is used up, which leaves
    // wheelPick null from here on.
    for (; wheelPick; wheelPick = wheelOutcome->getNextEntry())
        total += wheelPick->credits;
    // Stored now and read back by endMainBonusGame, so neither the object picked nor the way the
    // wheels are spun changes the amount.
    BonusGamePresenter::portalPayout = total;
    BonusGamePresenter::instance()->currentPayout = total;
    findFollowUp();
    _didInit = true;
}

int Wow04BonusWheel::stopOf(int round) const
{
    // A round without a stop gives -1 rather than 0, because a slice with no id reads as 0 and
    // would pass for the winner.
    return wheelOutcome->roundStopIDS.hasIndex(round) ? wheelOutcome->roundStopIDS[round] : -1;
}

void Wow04BonusWheel::readLeftWheel(const List<Shared<JSON>>& wins)
{
    const List<Ref<Label>> labels = leftBonusWheel->componentsInChildren<Label>();
    const int64_t scale = GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
    for (int j = 0; j < wins.count(); ++j) {
        const int64_t amount = static_cast<int64_t>(wins[j]->getInt("credits", 0)) * scale;
        // The stop is an id, not a position. The angle comes from the place in the list of the
        // slice that carries the id, which is why the index j is used and not the id itself.
        if (wins[j]->getInt("id", 0) == stopOf(0))
            leftWheelPointerRestingAngle = restingAngleOf(j);
        if (labels.hasIndex(j))
            labels[j]->setText(sliceText(amount));
    }
}

void Wow04BonusWheel::readRightWheel(const List<Shared<JSON>>& wins)
{
    // Only the slices that pay take a label, one after another.
    const List<Ref<Label>> labels = rightBonusWheel->componentsInChildren<Label>();
    const int64_t scale = GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
    int label = 0;
    for (int j = 0; j < wins.count(); ++j) {
        const int64_t amount = static_cast<int64_t>(wins[j]->getInt("credits", 0)) * scale;
        if (wins[j]->getInt("id", 0) == stopOf(1))
            rightWheelPointerRestingAngle = restingAngleOf(j);
        // Label and slice counts drift apart here: amounts of 0, 500, 0 and 800 put 500 on label 0
        // and 800 on label 1. The resting angle above still counts by j, as the slices that pay
        // nothing take up room on the wheel too.
        if (amount != 0 && labels.hasIndex(label))
            labels[label++]->setText(sliceText(amount));
    }
}

// Choices arrive in the order in which they start. displayResultsOfChoice matches places in this
// list with pickMeText, so it relies on that order being the order of their indices.
void Wow04BonusWheel::registerPick(const Ref<SceneObject>& visualObject)
{
    wheelChoices.push_back(visualObject);
}

bool Wow04BonusWheel::isLeftWheelActive() const
{
    return wheelPickMask.find('1', FIRST_LEFT_DIGIT) != std::string::npos;
}

bool Wow04BonusWheel::isRightWheelActive() const
{
    // Looking at the first lit digit is enough: if it is not among the first three, no red pin is
    // lit. "010011" finds digit 1 and counts as right, "000011" finds digit 4 and does not.
    const size_t lit = wheelPickMask.find('1');
    return lit != std::string::npos && lit < FIRST_LEFT_DIGIT;
}

// Turns a range of mask digits, both ends included, into pin numbers. Digits run from the highest
// bit and pins from the lowest, hence the reversal: with six pins, "010011" over the whole range
// gives pins 4, 1 and 0.
List<int> Wow04BonusWheel::litPins(int firstDigit, int lastDigit) const
{
    List<int> lit;
    for (int digit = firstDigit; digit <= lastDigit && digit < std::ssize(wheelPickMask); ++digit) {
        const int pin = PINS - 1 - digit;
        if (wheelPickMask[digit] == '1')
            lit.push_back(pin);
    }
    return lit;
}

void Wow04BonusWheel::clickBonusButton(const Ref<SceneObject>& clickedSprite)
{
    // Only the first click counts. The state moves on at once, so a second choice clicked during
    // the animation is ignored.
    if (currentState != bonusStates::GAME_BEGIN)
        return;
    Audio::play("RomeRevealOtherPicks");
    currentState = bonusStates::PICK_MADE_ANIMATING;
    const Ref<WorldOfWheelsChoice> choice = clickedSprite->component<WorldOfWheelsChoice>();
    playerSelection = choice ? choice->index : 0;
    managerOfResultOfChoices->makePick(wheelPickValue, playerSelection);
    clickedSprite->setActive(false);
    if (pickMeText.hasIndex(playerSelection))
        pickMeText[playerSelection]->setActive(false);
    // The chosen object is still in the list here, so its children are destroyed with the others'.
    // It is removed only afterwards, which leaves the reveal loop with just the choices not taken.
    for (const Ref<SceneObject>& choiceObject : wheelChoices) {
        for (const Ref<SceneObject>& child : CommonSceneObject::findDirectChildren(choiceObject))
            destroy(child);
    }
    wheelChoices.remove(clickedSprite);
    StartCoroutine(displayResultsOfChoice());
}

Routine Wow04BonusWheel::displayResultsOfChoice()
{
    Audio::play("fireworkswhiz01");
    playSparkleTrailAnimation();
    // The trails get this time to fly before their pins burst.
    co_yield RuxoWaitForSeconds(TRAIL_TIME);
    // The bursts are started without being waited for, so all lit pins go off together.
    for (const int pin : litPins(0, PINS - 1)) {
        if (pins.hasIndex(pin))
            StartCoroutine(explosionEffect(pins[pin]));
    }
    Audio::play("RomePointerArrives");

    // With choice 1 taken out of 0, 1 and 2, the list holds 0 and 2: place 0 clears text 0 and
    // place 1 clears text 2. Once the player skips, the remaining choices go without their sound.
    for (int i = 0; i < wheelChoices.count(); ++i) {
        co_yield StartCoroutine(revealWait->wait(delayBetweenAnimations));
        if (!revealWait->isSkipping)
            Audio::play("RomeRevealOtherPicks");
        wheelChoices[i]->setActive(false);
        // The chosen one's text has gone already, so the texts after it are one place further on.
        const int text = i < playerSelection ? i : i + 1;
        if (pickMeText.hasIndex(text))
            pickMeText[text]->setActive(false);
    }

    wheelChoices.clear();
    if (!isLeftWheelActive() && !isRightWheelActive()) {
        // A pick that lights no pin leaves nothing to spin: the win, if any, is paid at once.
        logError(formatText("The double wheel's parameter {0} lights no pin", wheelPickValue));
        currentState = bonusStates::WHEEL_FINISHED_SPINNING;
        StartCoroutine(endMainBonusGame());
        co_return;
    }
    toggleSpinState();
    enableSwipeToSpin();
    bannerLabel->setText(Localize::text("spin_the_wheel"));
    // Set last, because clickSpinButton accepts a click only in this state.
    currentState = bonusStates::PICK_MADE_READY_TO_SPIN;
    Audio::play(Audio::soundMap("wheel_click_to_spin"));
}

void Wow04BonusWheel::playSparkleTrailAnimation()
{
    if (!pickMeText.hasIndex(playerSelection))
        return;
    // The text was switched off by the click, but its transform still tells where the pick was
    // made.
    const Vec3 start = pickMeText[playerSelection]->transform()->localPosition();
    for (const int pin : litPins(0, PINS - 1)) {
        if (pins.hasIndex(pin))
            addSparkleTrail(start, pins[pin]->transform()->localPosition());
    }
}

void Wow04BonusWheel::addSparkleTrail(Vec3 start, Vec3 finish)
{
    if (!initSparkleTrailAnimation())
        return;
    _sparkleTrailVFX->transform()->setLocalPosition(start);
    // Particles fly in the plane of their object, so it is the trail's x axis that looks at the pin.
    const Vec3 way = finish - start;
    // The angle is measured from the x axis: a pin 100 to the right and 100 up turns the trail by
    // 45 degrees.
    _sparkleTrailVFX->transform()->setEulerAngles({0, 0, std::atan2(way.y, way.x) * degreesPerRadian});
    _sparkleTrailVFX->transform()->setLocalScale(Vec3::one());
    const Ref<Camera> camera = Camera::main();
    // Without a main camera the aspect falls back to 4:3, for which trailSpeed makes no
    // correction.
    const float aspect = camera ? camera->aspect() : FOUR_BY_THREE;
    for (const Ref<Particles>& particles : _sparkleTrailVFX->componentsInChildren<Particles>()) {
        particles->transform()->setLocalRotation(Quat::identity());
        // The sign of the pin's x tells the side: left of the centre is blue, anything else red.
        particles->startColor = finish.x < 0 ? Color::blue() : Color::red();
        if (containsText(particles->sceneObject()->name(), "Sparkle29_A"))
            particles->startSpeed = trailSpeed(_sparkleTrailVFX->transform()->localPosition(), finish, aspect);
    }
    // The member only hands the new effect over from initSparkleTrailAnimation; every lit pin gets
    // a trail of its own.
    _sparkleTrailVFX = nullptr;
}

// Lights one pin under cover of a burst: the sprite turns white 0.4 seconds in, and the burst is
// destroyed 2.5 seconds after that. The pin is held by value, since the routine runs on after its
// caller's loop has moved on.
Routine Wow04BonusWheel::explosionEffect(Ref<SceneObject> pinToTarget)
{
    const Ref<SceneObject> burst = createEffect(explosionEffectTemplate, "explosionEffectTemplate",
        pinToTarget->layer(), pinToTarget->transform(), BURST_OFFSET);
    co_yield RuxoWaitForSeconds(PIN_LIGHT_DELAY);
    if (const Ref<Sprite> sprite = pinToTarget->componentInChildren<Sprite>())
        sprite->setColor(Color::white());
    co_yield RuxoWaitForSeconds(BURST_LINGER_TIME);
    if (burst)
        destroy(burst);
}

void Wow04BonusWheel::disableSpinButton()
{
    spinButtonEnabled->setActive(false);
    spinButtonDisabled->setActive(true);
    spinText->sceneObject()->setActive(false);
}

// Flips the button from its present state, so callers must know which way it stands:
// displayResultsOfChoice expects it off and clickSpinButton expects it on.
void Wow04BonusWheel::toggleSpinState()
{
    if (spinButtonEnabled->isActiveSelf()) {
        disableSpinButton();
        return;
    }
    spinButtonEnabled->setActive(true);
    spinText->sceneObject()->setActive(true);
    spinText->setColor(YELLOW);
}

// Only a lit wheel can be swiped, and each reports its own start and stop, so with both lit the
// player swipes them one by one. The resting angles must have been read by init() before this.
void Wow04BonusWheel::enableSwipeToSpin()
{
    if (isLeftWheelActive())
        leftBonusWheel->addComponent<SwipeableWheel>()->init(leftBonusWheel, leftWheelPointerRestingAngle,
            {this, &Wow04BonusWheel::onLeftSwipeStart}, {this, &Wow04BonusWheel::onLeftWheelStop}, wheelSprite);
    if (isRightWheelActive())
        rightBonusWheel->addComponent<SwipeableWheel>()->init(rightBonusWheel, rightWheelPointerRestingAngle,
            {this, &Wow04BonusWheel::onRightSwipeStart}, {this, &Wow04BonusWheel::onRightWheelStop}, wheelSprite);
}

void Wow04BonusWheel::disableSwipeToSpin()
{
    for (const Ref<SceneObject>& wheel : {leftBonusWheel, rightBonusWheel}) {
        // A wheel that was not lit has no swipe component, so it is looked up and may be missing.
        if (const Ref<SwipeableWheel> swipe = wheel->component<SwipeableWheel>()) {
            swipe->enableSwipe(false);
            destroy(swipe);
        }
    }
}

void Wow04BonusWheel::clickSpinButton()
{
    if (currentState != bonusStates::PICK_MADE_READY_TO_SPIN)
        return;
    toggleSpinState();
    disableSwipeToSpin();
    // update() turns the spinners only in this state, so it has to be set for a button spin;
    // swipes never enter it.
    currentState = bonusStates::WHEEL_SPIN;
    if (isLeftWheelActive())
        spinLeftWheel();
    if (isRightWheelActive())
        StartCoroutine(spinRightWheel());
    bannerLabel->setText(Localize::text("good_luck"));
}

void Wow04BonusWheel::spinLeftWheel()
{
    playLeftWheelExplosion();
    leftWheelSpinningObject = makeShared<WheelSpinner>(leftBonusWheel, leftWheelPointerRestingAngle,
        Delegate<void()>{this,
            [this] {
                // With both wheels lit, the right one stops last and ends the spin.
                if (!isRightWheelActive())
                    endSpin();
            }},
        false, DECELERATION, 0, true, false);
}

Routine Wow04BonusWheel::spinRightWheel()
{
    playRightWheelExplosion();
    float fullSpeed = ONE_WHEEL_FULL_SPEED;
    if (isLeftWheelActive()) {
        // The right wheel starts after the left one when both are lit. Until then its spinner is
        // null, which update() allows for.
        co_yield RuxoWaitForSeconds(BOTH_WHEELS_DELAY);
        fullSpeed = BOTH_WHEELS_FULL_SPEED;
    }
    rightWheelSpinningObject = makeShared<WheelSpinner>(rightBonusWheel, rightWheelPointerRestingAngle,
        Delegate<void()>{this, &Wow04BonusWheel::endSpin}, false, DECELERATION, 0, true, false);
    rightWheelSpinningObject->setConstantVelocitySeconds(fullSpeed);
}

// Common end of both ways to spin. Leaving WHEEL_SPIN also stops update() from turning the
// spinners any further.
void Wow04BonusWheel::endSpin()
{
    currentState = bonusStates::WHEEL_FINISHED_SPINNING;
    StartCoroutine(endMainBonusGame());
}

void Wow04BonusWheel::update()
{
    ChallengeGame::update();
    if (currentState != bonusStates::WHEEL_SPIN)
        return;
    if (leftWheelSpinningObject)
        leftWheelSpinningObject->updateWheel();
    if (rightWheelSpinningObject)
        rightWheelSpinningObject->updateWheel();
}

void Wow04BonusWheel::onSwipeStart(bool isLeft)
{
    bannerLabel->setText(Localize::text("good_luck"));
    if (isLeft)
        playLeftWheelExplosion();
    else
        playRightWheelExplosion();
    // The state stays PICK_MADE_READY_TO_SPIN during a swipe, so it is the hidden button that
    // keeps a button spin from starting on top of it.
    disableSpinButton();
}

void Wow04BonusWheel::onLeftSwipeStart()
{
    onSwipeStart(true);
}

void Wow04BonusWheel::onRightSwipeStart()
{
    onSwipeStart(false);
}

void Wow04BonusWheel::onLeftWheelStop()
{
    leftWheelSpun = true;
    highlightLeftWinBoxes();
    swipeSpinComplete();
}

void Wow04BonusWheel::onRightWheelStop()
{
    rightWheelSpun = true;
    highlightRightWinBoxes();
    swipeSpinComplete();
}

// A wheel that is not lit counts as done. With both lit, the first stop changes nothing and the
// second ends the spin; the state check keeps the payout from being started twice.
void Wow04BonusWheel::swipeSpinComplete()
{
    const bool isLeftDone = !isLeftWheelActive() || leftWheelSpun;
    const bool isRightDone = !isRightWheelActive() || rightWheelSpun;
    if (isLeftDone && isRightDone && currentState != bonusStates::WHEEL_FINISHED_SPINNING)
        endSpin();
}

bool Wow04BonusWheel::initLeftWhiteWheelExplosion()
{
    _whiteLeftWheelExplosionVFX = createEffect(
        whiteWheelExplosionVFX, "whiteWheelExplosionVFX", WHEEL_LAYER, leftBonusWheel->transform(), Vec3::zero());
    return static_cast<bool>(_whiteLeftWheelExplosionVFX);
}

bool Wow04BonusWheel::initRightWhiteWheelExplosion()
{
    _whiteRightWheelExplosionVFX = createEffect(
        whiteWheelExplosionVFX, "whiteWheelExplosionVFX", WHEEL_LAYER, rightBonusWheel->transform(), Vec3::zero());
    return static_cast<bool>(_whiteRightWheelExplosionVFX);
}

bool Wow04BonusWheel::initSparkleTrailAnimation()
{
    _sparkleTrailVFX = createEffect(sparkleTrailVFX, "sparkleTrailVFX", TOP_LAYER, transform(), Vec3::zero());
    return static_cast<bool>(_sparkleTrailVFX);
}

bool Wow04BonusWheel::initPiePieceHighlight()
{
    _piePieceHeighlightVFX =
        createEffect(piePieceHeighlightVFX, "piePieceHeighlightVFX", WHEEL_LAYER, transform(), Vec3::zero());
    return static_cast<bool>(_piePieceHeighlightVFX);
}

// An effect that brings its own component keeps the settings it came with. Only one added here is
// set to play on creation and to last until the script ends it.
void Wow04BonusWheel::playBurst(const Ref<SceneObject>& burst)
{
    Ref<VisualEffectComponent> effect = burst->component<VisualEffectComponent>();
    if (!effect) {
        effect = burst->addComponent<VisualEffectComponent>();
        effect->playOnCreate = true;
        effect->durationType = VisualEffectComponent::EffectDuration::ScriptControlled;
    }
    effect->Reset();
    effect->Play();
}

void Wow04BonusWheel::playLeftWheelExplosion()
{
    if (initLeftWhiteWheelExplosion())
        playBurst(_whiteLeftWheelExplosionVFX);
}

void Wow04BonusWheel::playRightWheelExplosion()
{
    if (initRightWhiteWheelExplosion())
        playBurst(_whiteRightWheelExplosionVFX);
}

void Wow04BonusWheel::placeHighlights(const List<int>& litPinsOfWheel)
{
    for (const int pin : litPinsOfWheel) {
        // The place is checked before the effect is made, so a pin without a place leaves no stray
        // highlight in the scene.
        if (!highlightPos.hasIndex(pin) || !initPiePieceHighlight())
            continue;
        const Ref<Transform>& placed = _piePieceHeighlightVFX->transform();
        // Parented with its local values kept and then zeroed, the highlight sits exactly on its
        // place, whatever that place's own position and rotation.
        placed->setParent(highlightPos[pin]->transform(), Keep::Local);
        placed->setLocalRotation(Quat::identity());
        placed->setLocalPosition(Vec3::zero());
    }
}

void Wow04BonusWheel::highlightLeftWinBoxes()
{
    // Digits 3 to 5 of the mask, which are pins 2, 1 and 0.
    placeHighlights(litPins(FIRST_LEFT_DIGIT, PINS - 1));
}

void Wow04BonusWheel::highlightRightWinBoxes()
{
    // Digits 0 to 2 of the mask, which are pins 5, 4 and 3.
    placeHighlights(litPins(0, FIRST_LEFT_DIGIT - 1));
}

// Both wheels can be asked without a check, as an unlit one yields an empty list of pins.
Routine Wow04BonusWheel::highlightWinBoxes()
{
    highlightLeftWinBoxes();
    highlightRightWinBoxes();
    co_yield RuxoWaitForSeconds(HIGHLIGHT_TIME);
}

Routine Wow04BonusWheel::endMainBonusGame()
{
    if (!subBonusGameType.empty())
        Audio::play("WoW_reveal_common_bonus");
    // The highlights are waited for, so the winning places show for a second before the total
    // summed in init() rolls up.
    co_yield StartCoroutine(highlightWinBoxes());
    co_yield StartCoroutine(rollUpAndMoveOn(BonusGamePresenter::portalPayout, winAmountForPureCredits));
}

} // namespace casino

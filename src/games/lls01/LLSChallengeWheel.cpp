/*
 * Plays a wheel bonus in two phases, mainly by filling in the hooks of MegaWheelGame. First the
 * player picks coins, which can raise slices, add a pointer or end the picking; then the wheel is
 * spun, either by the button or by a swipe. The hooks keep the bottom text, its blinking and the
 * effects in step with the phase. Button and swipe are offered together, and using one must shut
 * off the button, while the swipe component has to live on if it is the one turning the wheel.
 */
#include "games/lls01/LLSChallengeWheel.h"

#include "bonus/wheel/MegaWheelBoard.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelPointer.h"
#include "bonus/wheel/WheelSlice.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/tweens/ColorTween.h"
#include "ui/effects/fades/BlinkingUISprite.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace casino {

REGISTER_COMPONENT(LLSChallengeWheel, MegaWheelGame);

namespace {

using Board = MegaWheelBoard;

constexpr float BLINK = 0.5f;
// How far the sparkles are shifted along z from the coin and the pointer they fly between.
constexpr float SPARKLE_Z = 2;

// The pointer icons and pointer colors share one order, as revealPointer reads both with the same
// index.
const MegaWheelGame::Dress COINS{
    .groupIcons = {"pick_white_m", "pick_green_m", "pick_orange_m", "pick_blue_m"},
    .pointerIcons = {"pick_pointer2_m", "pick_pointer1_m", "pick_pointer3_m"},
    .pointerColors = {Color{0, 1, 0, 1}, Color{1, 0, 0, 1}, Color{0, 0, 1, 1}},
    .spinNowIcon = "Spin_Icon_m",
    .spinNowCaption = "end",
    .spinNowSound = "LWRevealEnd",
    .allBoostIcon = "pick_all_m",
    .allBoostCaption = "boost",
    .otherRevealSound = "LWRevealOtherCoins",
    .restAngleOffset = 0,
    .iconsAtPixelSize = false,
};

} // namespace

void LLSChallengeWheel::describe(Description<LLSChallengeWheel>& type)
{
    type.field("wheelSprite", &LLSChallengeWheel::wheelSprite)
        .field("buttonParent", &LLSChallengeWheel::buttonParent)
        .field("spinButton", &LLSChallengeWheel::spinButton)
        .field("endGameDesc", &LLSChallengeWheel::endGameDesc)
        .field("bottomText", &LLSChallengeWheel::bottomText)
        .field("wheelAwardPieceVfxTemplate", &LLSChallengeWheel::wheelAwardPieceVfxTemplate)
        .field("pointerExplosionVfxTemplate", &LLSChallengeWheel::pointerExplosionVfxTemplate)
        .field("coinFlipVFX", &LLSChallengeWheel::coinFlipVFX)
        .method("spinClicked", &LLSChallengeWheel::spinClicked);
}

const MegaWheelGame::Dress& LLSChallengeWheel::dress() const
{
    return COINS;
}

void LLSChallengeWheel::startPicking()
{
    // Every slice takes the scale of the one that had to shrink most to fit.
    float smallest = std::numeric_limits<float>::max();
    // The scale is cut to a whole number: labels at 23.7 and 19.4 both end up at 19.
    for (const Ref<Label>& label : wheelTexts)
        smallest = std::min(smallest, std::trunc(label->transform()->localScale().x));
    for (const Ref<Label>& label : wheelTexts)
        label->transform()->setLocalScale({smallest, smallest, 1});
    setActive(spinButton, false);
    Audio::play(Audio::soundMap("wheel_welcome_fanfare"));
    setBottomText("pick_a_coin");
    blinkBottomText();
}

// An empty key clears the text and is not looked up as a translation.
void LLSChallengeWheel::setBottomText(const std::string& key)
{
    if (bottomText)
        bottomText->setText(key.empty() ? "" : Localize::text(key));
}

// Adds a new blinker each time, so a caller must first destroy the one before, or two would switch
// the same label on and off.
void LLSChallengeWheel::blinkBottomText()
{
    if (!bottomText)
        return;
    currentBlinkWidget = bottomText->sceneObject()->addComponent<BlinkingUISprite>();
    currentBlinkWidget->onDuration = BLINK;
    currentBlinkWidget->offDuration = BLINK;
}

void LLSChallengeWheel::onButtonPicked(const Ref<SceneObject>& button)
{
    button->setActive(false);
    // The blinker may have just switched the label off, and removing it then would leave the text
    // hidden.
    if (bottomText)
        bottomText->setEnabled(true);
    if (currentBlinkWidget)
        destroy(currentBlinkWidget);
    flipCoin(button);
}

void LLSChallengeWheel::onOrderRanOut()
{
    setBottomText("");
}

void LLSChallengeWheel::onBoostRevealed(bool allSlices)
{
    Audio::play(allSlices ? "LWRevealUpgradeBegin" : "LWPickACoin");
}

void LLSChallengeWheel::onSpinNowRevealed()
{
    setBottomText("");
}

// One effect is made at the first coin and reused for the later ones, until showSpinButton
// destroys it.
void LLSChallengeWheel::flipCoin(const Ref<SceneObject>& coin)
{
    if (!coinFlipVFX)
        return;
    if (!_coinFlip) {
        const Ref<SceneObject> flip = instantiate(coinFlipVFX, buttonParent ? buttonParent->transform() : transform());
        flip->transform()->setLocalRotation(Quat::identity());
        _coinFlip = flip->component<VisualEffectComponent>();
        if (!_coinFlip)
            _coinFlip = flip->addComponent<VisualEffectComponent>();
        _coinFlip->playOnCreate = false;
        _coinFlip->durationType = VisualEffectComponent::EffectDuration::ScriptControlled;
    }
    _coinFlip->sceneObject()->setActive(true);
    // The local position is copied as it is, so the effect meets the coin only if both sit in the
    // same parent space.
    _coinFlip->transform()->setLocalPosition(coin->transform()->localPosition());
    _coinFlip->Play();
}

// Starts a chain that raises one slice per SLICE_STEP: updateNextWheelSlice and
// updateNextWheelSliceAfter start each other until the list is used up. With three slices they
// rise after steps 1, 2 and 3, and the buttons come back after step 4; an empty list brings them
// back after step 1.
void LLSChallengeWheel::updateWheelSlices(List<Shared<WheelSlice>> slices)
{
    setBottomText("values_increased");
    _wheelUpdateIndex = 0;
    slicesToUpdate = std::move(slices);
    StartCoroutine(updateNextWheelSliceAfter(SLICE_STEP));
}

Routine LLSChallengeWheel::updateNextWheelSliceAfter(float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    updateNextWheelSlice();
}

void LLSChallengeWheel::updateNextWheelSlice()
{
    if (_wheelUpdateIndex >= slicesToUpdate.count()) {
        StartCoroutine(setButtons(true, 0));
        return;
    }
    const Shared<WheelSlice> slice = slicesToUpdate[_wheelUpdateIndex];
    Board::boost(*_wheelSliceController, slice);
    // A slice without a scene object is still raised and only goes without the effect, which is
    // turned to the slice's own angle on the wheel.
    if (slice->slice)
        effectUnder(
            wheelPieceVfxTemplate, wheel ? wheel->transform() : nullptr, slice->slice->transform()->localRotation());
    ++_wheelUpdateIndex;
    // A boost of the whole wheel has its own sound. The index was already moved on above, so it
    // equals the count at the last slice, and the closing sound is started just once.
    if (slicesToUpdate.count() < _numSlices) {
        Audio::play("LWRevealUpgrade_03");
    } else {
        Audio::play("LWRevealUpgrade_12");
        if (_wheelUpdateIndex == slicesToUpdate.count())
            Audio::play("LWMaxUpgradeEnd", 1, 0, SLICE_STEP);
    }
    StartCoroutine(updateNextWheelSliceAfter(SLICE_STEP));
}

// Returns null if no effect could be made; otherwise the effect is turned by the given rotation
// within its parent.
Ref<SceneObject> LLSChallengeWheel::effectUnder(
    const Ref<SceneObject>& original, const Ref<Transform>& parent, Quat rotation)
{
    const Ref<VisualEffectComponent> effect =
        VisualEffectComponent::Create(original, parent ? parent->sceneObject() : nullptr);
    if (!effect)
        return nullptr;
    effect->transform()->setLocalRotation(rotation);
    return effect->sceneObject();
}

// Turns the picked coin into a pointer's icon, sends sparkles from it to the pointer and lights
// the pointer after they land.
Routine LLSChallengeWheel::revealPointer(int pointerMask, int coinIndex)
{
    const Shared<WheelPointer> pointer = _pointers.valueOr(pointerMask);
    // Without a pointer for this mask the buttons are given back, so the picking can go on.
    if (!pointer) {
        StartCoroutine(setButtons(true, 0.1f));
        co_return;
    }
    const int look = Board::pointerIndexOf(pointerMask);
    setIcon(coinIndex, dress().pointerIcons[look]);
    setBottomText("pointer_added_mobile");
    const Ref<Sprite> picture = at(revealSelections, coinIndex);
    if (picture && pointer->clip)
        shootSparkles(
            picture->transform()->position(), pointer->clip->transform()->position(), dress().pointerColors[look]);
    Audio::play("LWObjectFliesUp");
    // As long as the sparkles need, 0.1 of delay and 0.9 of flight, so the explosion starts as
    // they arrive. A change to either time in shootSparkles has to be matched here.
    co_yield RuxoWaitForSeconds(1);
    if (pointer->clip)
        VisualEffectComponent::Create(pointerExplosionVfxTemplate, pointer->clip->sceneObject());
    Audio::play("LWRevealPointer");
    co_yield RuxoWaitForSeconds(0.5f);
    lightPointer(*pointer);
}

void LLSChallengeWheel::shootSparkles(Vec3 start, Vec3 end, Color color)
{
    const Ref<VisualEffectComponent> effect = VisualEffectComponent::Create(pointerSparkleVfxTemplate);
    if (!effect)
        return;
    const Ref<SceneObject> sparkle = effect->sceneObject();
    // The parent is set before the position, which is given in world space and so holds whatever
    // the parent's own place is.
    sparkle->transform()->setParent(transform());
    // Made at the world's root, it would keep the world's size under the stage: its sizes are the stage's.
    sparkle->transform()->setLocalScale(Vec3::one());
    sparkle->transform()->setPosition({start.x, start.y, start.z - SPARKLE_Z});
    const Vec3 way = end - start;
    // Turns the effect to face its way: a path of 100 right and 100 up gives 45 degrees. atan2
    // also copes with a path straight up, where a plain division would fail.
    sparkle->transform()->setEulerAngles({0, 0, std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>});
    Tween::moveTo(sparkle, Vec3{end.x, end.y, end.z - SPARKLE_Z}, {.time = 0.9f, .delay = 0.1f});
    for (const Ref<Particles>& particles : sparkle->componentsInChildren<Particles>())
        particles->startColor = color;
}

// Every return of the buttons starts a fresh blinker, after removing one that may still be
// running.
void LLSChallengeWheel::onButtonsBack()
{
    setBottomText("pick_a_coin");
    if (currentBlinkWidget)
        destroy(currentBlinkWidget);
    blinkBottomText();
}

void LLSChallengeWheel::onPickingEnded()
{
    showSpinButton();
}

// Changes from picking to spinning: the coins and their flip effect go, and both ways to spin
// become available.
void LLSChallengeWheel::showSpinButton()
{
    if (currentBlinkWidget)
        destroy(currentBlinkWidget);
    if (bottomText)
        bottomText->setEnabled(true);
    setBottomText("click_spin_to_start_wheel_mobile");
    setActive(spinButton, true);
    enableSwipeToSpin();
    setActive(buttonParent, false);
    if (_coinFlip)
        destroy(_coinFlip->sceneObject());
    setActive(endGameDesc, false);
    Audio::play(Audio::soundMap("wheel_click_to_spin"));
}

void LLSChallengeWheel::enableSwipeToSpin()
{
    if (!wheel)
        return;
    // The stop angle is handed over before the swipe, so the place where the wheel halts does not
    // come from the player's gesture. The component reports the start to onSwipeStart and the end
    // to onWheelSpinComplete.
    swipeableWheel = wheel->addComponent<SwipeableWheel>();
    swipeableWheel->init(wheel, stopAngle(), {this, &LLSChallengeWheel::onSwipeStart},
        {this, &LLSChallengeWheel::onWheelSpinComplete}, wheelSprite);
}

void LLSChallengeWheel::disableSwipeToSpin()
{
    if (swipeableWheel)
        destroy(swipeableWheel);
    swipeableWheel = nullptr;
}

// The button's way to spin. A click is ignored while picking goes on or once a spinner exists, and
// the swipe is removed so that it cannot turn the wheel as well.
void LLSChallengeWheel::spinClicked()
{
    if (_wheelSpinner || !isPickingOver)
        return;
    startSpinner();
    disableSpinButton();
    setBottomText("");
    playWheelSpinVFX();
    disableSwipeToSpin();
}

// The swipe's way to spin. No spinner is started, and disableSwipeToSpin must not be called here,
// because the swipe component still has to report the end of the spin; onWheelStopped removes it.
void LLSChallengeWheel::onSwipeStart()
{
    playWheelSpinVFX();
    disableSpinButton();
    setBottomText("");
}

void LLSChallengeWheel::disableSpinButton()
{
    const Ref<SceneObject> button = spinButton ? CommonSceneObject::findChild(spinButton, "SpinButton") : nullptr;
    if (button) {
        setCollider(button, false);
        // A color tween left running would paint over the gray set next.
        if (const Ref<ColorTween> tween = button->component<ColorTween>())
            destroy(tween);
        if (const Ref<Sprite> sprite = button->component<Sprite>())
            sprite->setColor(Color::grey());
    }
    if (const Ref<Label> label = spinButton ? spinButton->componentInChildren<Label>() : nullptr)
        label->setColor(Color::grey());
}

// Played when the wheel starts and again when it stops. Each run makes its own copy.
void LLSChallengeWheel::playWheelSpinVFX()
{
    if (!wheelSpinVFX)
        return;
    currentWheelVFX = instantiate(wheelSpinVFX, wheel ? wheel->transform()->parent() : transform());
    if (!currentWheelVFX)
        return;
    Ref<VisualEffectComponent> effect = currentWheelVFX->component<VisualEffectComponent>();
    if (!effect)
        effect = currentWheelVFX->addComponent<VisualEffectComponent>();
    effect->durationType = VisualEffectComponent::EffectDuration::ScriptControlled;
    // The copy is passed along by itself, so its removal after a second still finds the right one
    // if currentWheelVFX has since been replaced.
    StartCoroutine(removeWheelVFX(currentWheelVFX, 1));
    currentWheelVFX->transform()->setLocalPosition({0, 0, -10});
    currentWheelVFX->transform()->setLocalRotation(Quat::identity());
    currentWheelVFX->setActive(true);
}

Routine LLSChallengeWheel::removeWheelVFX(Ref<SceneObject> effect, float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    // The effect may already be gone after the wait.
    if (effect)
        destroy(effect);
}

void LLSChallengeWheel::onWheelStopped()
{
    disableSwipeToSpin();
    playWheelSpinVFX();
}

// The label's rotation gives the slice's angle, so the effect covers the winning slice; a slice
// without a label gets none.
void LLSChallengeWheel::showPayingPointer(const WheelPointer&, int slice)
{
    if (const Ref<Label> label = at(wheelTexts, slice))
        effectUnder(
            wheelAwardPieceVfxTemplate, wheel ? wheel->transform() : nullptr, label->transform()->localRotation());
}

} // namespace casino

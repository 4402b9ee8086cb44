/*
 * Plays a bonus in which the player picks kisses to improve a wheel before it spins. A pick can
 * raise slice values, light one of three pointers or start the spin, and the hooks here answer
 * each result, largely with coroutines that overlap by set delays. updateWheelSlices leaves its
 * list in slicesToUpdate for the staggered updateNextWheelSlice calls, and displayWheelBonusText
 * passes messages between two labels. startPicking starts an endless button animation that
 * startSpin has to stop.
 */
#include "games/ted01/ted01WheelGame.h"

#include "bonus/outcomes/MegaWheelPick.h"
#include "bonus/wheel/MegaWheelBoard.h"
#include "bonus/wheel/WheelPointerWithGlow.h"
#include "bonus/wheel/WheelSlice.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

#include <cmath>
#include <numbers>

namespace casino {

REGISTER_COMPONENT(ted01WheelGame, MegaWheelGame);

namespace {

using Board = MegaWheelBoard;

constexpr float MUSIC_FADE_OUT = 2;
constexpr float BANNER_IN_Y = 850;
constexpr float BANNER_Z = 20;
constexpr float BANNER_TIME = 0.35f;
constexpr float BANNER_HOLD = 1;
constexpr float BANNER_CHECK = 0.1f;
constexpr float BANNER_OUT_WAIT = 0.4f;
// Steps of 2/15 give 8 values below 1, so each half of pulseSlice takes 8 waits of 1/30 second,
// about 0.27 seconds.
constexpr float PULSE_STEP = 2.0f / 15.0f;
constexpr float PULSE_FRAME = 1.0f / 30.0f;
constexpr float PULSE_SCALE = 1.2f;
constexpr float COLOR_FRAME = 1.0f / 60.0f;
constexpr int UPGRADE_SOUNDS = 6;

// revealPointer reads pointerIcons and pointerColors with the same index, so the two lists must
// keep one order: index 1 is the blue icon and the blue sparkles.
const MegaWheelGame::Dress KISSES{
    .groupIcons = {"white_boost_m", "blue_boost_m", "red_boost_m", "purple_boost_m"},
    .pointerIcons = {"red_icon_m", "blue_icon_m", "green_icon_m"},
    .pointerColors = {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, Color{0, 1, 0, 1}},
    .spinNowIcon = "bottle_icon",
    .spinNowCaption = "spin",
    .spinNowSound = "TedRevealEnd",
    .allBoostIcon = "ted_icon_m",
    .allBoostCaption = nullptr,
    .otherRevealSound = "DarOdariRidiv",
    // The art's slices start half a slice before the pointers.
    .restAngleOffset = -15,
    .iconsAtPixelSize = true,
};

} // namespace

void ted01WheelGame::describe(Description<ted01WheelGame>& type)
{
    type.field("wheelTextParent", &ted01WheelGame::wheelTextParent)
        .field("wheelBonusText", &ted01WheelGame::wheelBonusText)
        .field("bottleSpin", &ted01WheelGame::bottleSpin)
        .field("leftPointerGlow", &ted01WheelGame::leftPointerGlow)
        .field("middlePointerGlow", &ted01WheelGame::middlePointerGlow)
        .field("rightPointerGlow", &ted01WheelGame::rightPointerGlow)
        .field("leftAnticipation", &ted01WheelGame::leftAnticipation)
        .field("middleAnticipation", &ted01WheelGame::middleAnticipation)
        .field("rightAnticipation", &ted01WheelGame::rightAnticipation)
        .field("winBoxGlow", &ted01WheelGame::winBoxGlow)
        .field("couchKisses", &ted01WheelGame::couchKisses);
}

const MegaWheelGame::Dress& ted01WheelGame::dress() const
{
    return KISSES;
}

Shared<WheelPointer> ted01WheelGame::makePointer(int index, int mask, Ref<Sprite> sprite, Ref<Label> multiplierLabel)
{
    // index picks the glow, from 0 for left to 2 for right, and must stay in that range.
    // revealPointer casts the pointer back to WheelPointerWithGlow, so a pointer of another type
    // made here would not be lit there.
    const std::array<Ref<SceneObject>, 3> glows{leftPointerGlow, middlePointerGlow, rightPointerGlow};
    return makeShared<WheelPointerWithGlow>(sprite, glows[index], mask, Board::sliceOffsetOf(mask),
        Board::startMultiplierOf(mask), multiplierLabel, mask == Board::MIDDLE_POINTER);
}

void ted01WheelGame::startPicking()
{
    // Started under a name because the loop has no end of its own; startSpin stops it by that
    // name.
    StartCoroutine(PICK_ME_ROUTINE, pickMeButtonAnimations());
    Audio::play("ctLadiesIWereJustWatchingJackNJill");
    StartCoroutine(displayWheelBonusText("select_a_kiss", 0));
}

Routine ted01WheelGame::pickMeButtonAnimations()
{
    while (true) {
        // std::max keeps the range from being empty when there are no buttons. A pass that lands
        // on a hidden button still waits a second below, so the loop cannot run without a pause.
        const int index = Random::range(0, std::max(1, buttonSelections.count()));
        const Ref<SceneObject> button = at(buttonSelections, index);
        const Ref<Animator> animator = button ? button->component<Animator>() : nullptr;
        if (animator && button->isActive()) {
            animator->play("lips_pickme");
            co_yield RuxoWaitForSeconds(1);
            if (animator)
                animator->crossFade("lips_static", 0.1f);
        }
        co_yield RuxoWaitForSeconds(1);
    }
}

void ted01WheelGame::onButtonsBack()
{
    StartCoroutine(displayWheelBonusText("select_a_kiss", 0));
}

Routine ted01WheelGame::delayedSetActive(Ref<SceneObject> object, bool state, float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    setActive(object, state);
}

void ted01WheelGame::onButtonPicked(const Ref<SceneObject>& button)
{
    Audio::play("TedPickAKiss");
    if (const Ref<Animator> animator = button->component<Animator>())
        animator->play("lips_reveal");
    // The collider goes off at once, so the button takes no second click during its reveal; the
    // object stays visible until BUTTON_HIDE_DELAY has passed.
    setCollider(button, false);
    StartCoroutine(delayedSetActive(button, false, BUTTON_HIDE_DELAY));
}

void ted01WheelGame::onBoostRevealed(bool allSlices)
{
    if (allSlices) {
        // The kisses come on at the pace of the slice updates: the first at once, the third after
        // two steps.
        for (int i = 0; i < couchKisses.count(); ++i)
            StartCoroutine(delayedSetActive(couchKisses[i], true, static_cast<float>(i) * SLICE_STEP));
        StartCoroutine(playKissSounds());
    }
    StartCoroutine(displayWheelBonusText("values_increased", 0));
}

void ted01WheelGame::onSpinNowRevealed()
{
    StartCoroutine(setButtons(false, 0));
}

void ted01WheelGame::updateWheelSlices(List<Shared<WheelSlice>> slices)
{
    if (slices.count() == _numSlices)
        Audio::play("TedRevealUpgradeEnd", 1, 0, 2);
    // The coroutines below look up their slice here by index after their delay, so the list has to
    // stay in place until the last of them has read it.
    slicesToUpdate = slices;
    for (int k = 0; k < slices.count(); ++k)
        StartCoroutine(updateNextWheelSlice(static_cast<float>(k) * SLICE_STEP, k));
    // With three slices the updates start at 0, 1 and 2 steps, and the buttons return at 3 steps
    // plus BUTTONS_BACK_AFTER_SLICES.
    StartCoroutine(setButtons(true, static_cast<float>(slices.count()) * SLICE_STEP + BUTTONS_BACK_AFTER_SLICES));
}

Routine ted01WheelGame::updateNextWheelSlice(float delay, int k)
{
    co_yield RuxoWaitForSeconds(delay);
    if (!slicesToUpdate.hasIndex(k))
        co_return;
    const Shared<WheelSlice> slice = slicesToUpdate[k];
    // The sounds are numbered from one: k = 0 plays "TedRevealUpgrade1" and k = 5 the sixth and
    // last. Later slices change without one.
    if (k < UPGRADE_SOUNDS)
        Audio::play("TedRevealUpgrade" + std::to_string(k + 1));
    const Ref<Transform> sliceParent = slice->slice ? slice->slice->transform()->parent() : nullptr;
    if (wheelPieceVfxTemplate && wheelTextParent) {
        // The effect sits at the origin of wheelTextParent and takes the rotation of the slice's
        // parent, which turns it to the slice being raised.
        const Ref<SceneObject> effect = instantiate(wheelPieceVfxTemplate, wheelTextParent);
        effect->transform()->setLocalPosition(Vec3::zero());
        effect->transform()->setLocalScale(Vec3::one());
        if (sliceParent)
            effect->transform()->setLocalRotation(sliceParent->localRotation());
        effect->setActive(true);
    }
    co_yield RuxoWaitForSeconds(0.8f);
    // The boost comes 0.8 seconds into the effect and before the pulse, so the slice swells once
    // its value has been raised.
    Board::boost(*_wheelSliceController, slice);
    if (sliceParent)
        co_yield StartCoroutine(pulseSlice(sliceParent));
}

Routine ted01WheelGame::pulseSlice(Ref<Transform> target)
{
    // The first half grows from 1 towards 1.2 and the second shrinks back. Progress ends at 14/15,
    // which leaves the scale near 1.013, so the code after the loops sets it to exactly one.
    for (int half = 0; half < 2; ++half) {
        const float from = half == 0 ? 1 : PULSE_SCALE;
        const float to = half == 0 ? PULSE_SCALE : 1;
        for (float progress = 0; progress < 1; progress += PULSE_STEP) {
            const float scale = from + (to - from) * progress;
            if (target)
                target->setLocalScale({scale, scale, scale});
            co_yield RuxoWaitForSeconds(PULSE_FRAME);
        }
    }
    if (target)
        target->setLocalScale(Vec3::one());
}

Routine ted01WheelGame::revealPointer(int mask, int index)
{
    Audio::play("TedRevealPointer" + std::to_string(mask));
    const Shared<WheelPointerWithGlow> pointer = _pointers.valueOr(mask).as<WheelPointerWithGlow>();
    // With no such pointer there is nothing to light, so the buttons are given back here and the
    // player can go on picking.
    if (!pointer) {
        StartCoroutine(setButtons(true, 0.1f));
        co_return;
    }
    const int look = Board::pointerIndexOf(mask);
    setIcon(index, dress().pointerIcons[look]);
    // Both ends are turned into this object's local space because the sparkles are made as its
    // child and moved by a local tween.
    if (const Ref<Sprite> icon = at(revealSelections, index); icon && pointer->clip)
        shootSparkles(transform()->toLocal(icon->transform()->position()),
            transform()->toLocal(pointer->clip->transform()->position()), dress().pointerColors[look]);
    // One second covers the sparkles' 0.1 of delay and 0.9 of flight, so the glow follows their
    // arrival.
    co_yield RuxoWaitForSeconds(1);
    Audio::play("value_move");
    setActive(pointer->glowObject, true);
    co_yield RuxoWaitForSeconds(0.1f);
    lightPointer(*pointer);
}

void ted01WheelGame::shootSparkles(Vec3 origin, Vec3 target, Color color)
{
    if (!pointerSparkleVfxTemplate)
        return;
    const Ref<SceneObject> effect = instantiate(pointerSparkleVfxTemplate, transform());
    if (!effect)
        return;
    effect->setActive(true);
    effect->transform()->setLocalScale(Vec3::one());
    effect->transform()->setLocalPosition(origin);
    const Vec3 way = target - origin;
    // atan2 gives the angle from the x axis, here in degrees: a target straight above gives 90 and
    // one straight to the left 180. This turns the effect's own x axis towards the target.
    effect->transform()->setLocalEulerAngles({0, 0, std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>});
    Tween::moveTo(effect, target, {.time = 0.9f, .delay = 0.1f, .ease = Ease::OutCubic, .local = true});
    for (const Ref<Particles>& particles : effect->componentsInChildren<Particles>())
        particles->startColor = color;
}

Routine ted01WheelGame::playKissSounds()
{
    // The waits add up, so the three sounds play 0.3, 0.7 and 1.0 seconds after the start.
    co_yield RuxoWaitForSeconds(0.3f);
    Audio::play("TedPickAKiss", 1, 0.8f);
    co_yield RuxoWaitForSeconds(0.4f);
    Audio::play("TedPickAKiss", 1, 1.2f);
    co_yield RuxoWaitForSeconds(0.3f);
    Audio::play("TedPickAKiss");
}

Routine ted01WheelGame::displayWheelBonusText(std::string textKey, float delay)
{
    // The delay runs before a label is taken, so labels are handed out in the order the messages
    // appear, not the order they were asked for.
    co_yield RuxoWaitForSeconds(delay);
    if (wheelBonusText.count() < 2)
        co_return;
    // The two labels take turns, so a new message can slide in while the old one slides out.
    // Setting the old label's flag ends its hold early.
    _finishShowingWheelBonusText[_activeWheelBonusText] = true;
    _activeWheelBonusText = 1 - _activeWheelBonusText;
    const int mine = _activeWheelBonusText;
    _finishShowingWheelBonusText[mine] = false;
    // Counts the uses of this label. If message A takes label 1 as show 1, B takes label 0 and C
    // takes label 1 as show 2, A finds 2 where it kept 1 and leaves the label visible.
    const int show = ++_wheelBonusTextShows[mine];
    const Ref<Label> label = wheelBonusText[mine];
    if (!label)
        co_return;
    label->setText(Localize::text(textKey));
    label->transform()->setLocalPosition({0, BANNER_IN_Y, BANNER_Z});
    label->sceneObject()->setActive(true);
    Tween::moveTo(
        label->sceneObject(), Vec3{0, 0, BANNER_Z}, {.time = BANNER_TIME, .ease = Ease::OutBack, .local = true});
    // The hold starts together with the slide in, so about 0.65 of its one second is spent at
    // rest. The flag is read every tenth of a second, which is how long a replaced message may
    // linger.
    for (float held = 0; held < BANNER_HOLD && !_finishShowingWheelBonusText[mine]; held += BANNER_CHECK)
        co_yield RuxoWaitForSeconds(BANNER_CHECK);
    if (!label)
        co_return;
    Tween::moveTo(label->sceneObject(), Vec3{0, -BANNER_IN_Y, BANNER_Z},
        {.time = BANNER_TIME, .ease = Ease::InBack, .local = true});
    // The 0.4 seconds outlast the slide of 0.35, so the label is out of the way before it is
    // hidden.
    co_yield RuxoWaitForSeconds(BANNER_OUT_WAIT);
    // A newer message may have taken this label again meanwhile, and then it is that one's to hide.
    if (label && _wheelBonusTextShows[mine] == show)
        label->sceneObject()->setActive(false);
}

void ted01WheelGame::onPickingEnded()
{
    startSpin();
}

void ted01WheelGame::startSpin()
{
    StopCoroutine(PICK_ME_ROUTINE);
    for (const Ref<Label>& label : wheelBonusText)
        setActive(label, false);
    setActive(wheelSpinVFX, true);
    setActive(bottleSpin, true);
    // Fades the bottle to transparent white over 2.5 seconds, after a pause of one.
    // animateUITextureColor reads the colour without a test, so the null check has to be made
    // here.
    if (bottleSpin)
        StartCoroutine(animateUITextureColor(bottleSpin, Color{1, 1, 1, 0}, 2.5f, 1));
    startSpinner();
    Audio::switchMusicKeyImmediate("", MUSIC_FADE_OUT);
    Audio::play("WheelSlowDownTed");
}

Routine ted01WheelGame::animateUITextureColor(Ref<Widget> texture, Color color, float duration, float delay)
{
    // Read before the delay, so a colour set during the delay is overwritten by the first step.
    const Color start = texture->color();
    co_yield RuxoWaitForSeconds(delay);
    // For 2.5 seconds a step adds 1/150, which makes about 150 waits of 1/60 second. The last mix
    // falls just short of the target, so the exact colour is set after the loop.
    for (float progress = 0; progress < 1; progress += COLOR_FRAME / duration) {
        if (!texture)
            co_return;
        texture->setColor(mix(start, color, progress));
        co_yield RuxoWaitForSeconds(COLOR_FRAME);
    }
    if (texture)
        texture->setColor(color);
}

void ted01WheelGame::onWheelStopped()
{
    Audio::play("WheelStopTed01");
}

void ted01WheelGame::showPayingPointer(const WheelPointer& pointer, int)
{
    // sliceOffset indexes this array directly, 0 for left, 1 for middle and 2 for right, so it
    // must stay in that range.
    const std::array<Ref<SceneObject>, 3> anticipations{leftAnticipation, middleAnticipation, rightAnticipation};
    setActive(anticipations[pointer.sliceOffset], true);
}

void ted01WheelGame::onRollupStarted()
{
    setActive(winBoxGlow, true);
}

} // namespace casino

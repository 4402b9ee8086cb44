#include "games/ted01/ted01WheelGame.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/MegaWheelOutcome.h"
#include "bonus/wheel/MegaWheelBoard.h"
#include "bonus/wheel/WheelPointerWithGlow.h"
#include "bonus/wheel/WheelSlice.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/routines/RuxoWaits.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Particles.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/SlotUtils.h"

#include <cmath>
#include <numbers>

namespace casino {

REGISTER_COMPONENT(ted01WheelGame, ChallengeGame);

namespace {

using Board = MegaWheelBoard;
using PickKind = MegaWheelBoard::PickKind;

constexpr float DECELERATION = -80;
constexpr float MUSIC_FADE_OUT = 2;
constexpr float BANNER_IN_Y = 850;
constexpr float BANNER_Z = 20;
constexpr float BANNER_TIME = 0.35f;
constexpr float BANNER_HOLD = 1;
constexpr float BANNER_CHECK = 0.1f;
constexpr float BANNER_OUT_WAIT = 0.4f;
constexpr float PULSE_STEP = 2.0f / 15.0f;
constexpr float PULSE_FRAME = 1.0f / 30.0f;
constexpr float PULSE_SCALE = 1.2f;
constexpr float COLOR_FRAME = 1.0f / 60.0f;
constexpr int UPGRADE_SOUNDS = 6;
const Color GREY{0.5f, 0.5f, 0.5f, 1};

struct PointerLook {
    int mask;
    const char* icon;
    Color sparkle;
};
constexpr std::array<PointerLook, 3> POINTERS{{
    {1, "red_icon_m", {1, 0, 0, 1}},
    {2, "blue_icon_m", {0, 0, 1, 1}},
    {4, "green_icon_m", {0, 1, 0, 1}},
}};

const char* groupSprite(const std::string& group)
{
    if (group == "WHITE")
        return "white_boost_m";
    if (group == "GREEN")
        return "blue_boost_m";
    if (group == "ORANGE")
        return "red_boost_m";
    if (group == "BLUE")
        return "purple_boost_m";
    return "";
}

const PointerLook* lookOf(int mask)
{
    for (const PointerLook& look : POINTERS) {
        if (look.mask == mask)
            return &look;
    }
    return nullptr;
}

void setCollider(const Ref<SceneObject>& button, bool state)
{
    if (const Ref<TouchArea> area = button ? button->component<TouchArea>() : nullptr)
        area->setEnabled(state);
}

} // namespace

void ted01WheelGame::describe(Description<ted01WheelGame>& type)
{
    type.field("wheel", &ted01WheelGame::wheel)
        .field("buttonSelections", &ted01WheelGame::buttonSelections)
        .field("revealSelections", &ted01WheelGame::revealSelections)
        .field("wheelTexts", &ted01WheelGame::wheelTexts)
        .field("revealTexts", &ted01WheelGame::revealTexts)
        .field("wheelPieceVfxTemplate", &ted01WheelGame::wheelPieceVfxTemplate)
        .field("wheelTextParent", &ted01WheelGame::wheelTextParent)
        .field("wheelBonusText", &ted01WheelGame::wheelBonusText)
        .field("bottleSpin", &ted01WheelGame::bottleSpin)
        .field("winText", &ted01WheelGame::winText)
        .field("multiplierText", &ted01WheelGame::multiplierText)
        .field("leftPointer", &ted01WheelGame::leftPointer)
        .field("middlePointer", &ted01WheelGame::middlePointer)
        .field("rightPointer", &ted01WheelGame::rightPointer)
        .field("leftPointerGlow", &ted01WheelGame::leftPointerGlow)
        .field("middlePointerGlow", &ted01WheelGame::middlePointerGlow)
        .field("rightPointerGlow", &ted01WheelGame::rightPointerGlow)
        .field("leftAnticipation", &ted01WheelGame::leftAnticipation)
        .field("middleAnticipation", &ted01WheelGame::middleAnticipation)
        .field("rightAnticipation", &ted01WheelGame::rightAnticipation)
        .field("pointerSparkleVfxTemplate", &ted01WheelGame::pointerSparkleVfxTemplate)
        .field("wheelSpinVFX", &ted01WheelGame::wheelSpinVFX)
        .field("winBoxGlow", &ted01WheelGame::winBoxGlow)
        .field("couchKisses", &ted01WheelGame::couchKisses)
        .method("onPickSelected", &ted01WheelGame::onPickSelected);
}

ted01WheelGame::ted01WheelGame()
    : revealWait(makeShared<SkippableWait>())
{
}

void ted01WheelGame::init()
{
    _megaWheelOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<MegaWheelOutcome>();
    if (!_megaWheelOutcome) {
        logError("ted01WheelGame - init - the bonus has no mega wheel outcome, so it ends.");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    _numSlices = Board::SLICE_COUNT;
    _degreesPerSlice = Board::DEGREES_PER_SLICE;
    _wheelSliceController = makeShared<WheelSliceController>();
    Board::buildSlices(*_wheelSliceController, _megaWheelOutcome->creditValues(), wheelTexts);
    for (const Ref<Sprite>& icon : revealSelections)
        icon->setAlpha(0);
    for (const Ref<Label>& caption : revealTexts)
        caption->setAlpha(0);

    const std::array<Ref<Sprite>, 3> sprites{leftPointer, middlePointer, rightPointer};
    const std::array<Ref<SceneObject>, 3> glows{leftPointerGlow, middlePointerGlow, rightPointerGlow};
    for (int i = 0; i < 3; ++i) {
        const int mask = Board::POINTER_MASKS[i];
        _pointers[mask] = makeShared<WheelPointerWithGlow>(sprites[i], glows[i], mask, Board::sliceOffsetOf(mask),
            Board::startMultiplierOf(mask), mask == Board::MIDDLE_POINTER ? multiplierText : nullptr,
            mask == Board::MIDDLE_POINTER);
    }

    StartCoroutine(PICK_ME_ROUTINE, pickMeButtonAnimations());
    Audio::play("ctLadiesIWereJustWatchingJackNJill");
    _didInit = true;
    StartCoroutine(displayWheelBonusText("select_a_kiss", 0));
}

float ted01WheelGame::stopAngle() const
{
    return _degreesPerSlice * static_cast<float>(_megaWheelOutcome ? _megaWheelOutcome->sliceToStop() : 0) - 15;
}

void ted01WheelGame::update()
{
    ChallengeGame::update();
    if (!_didInit || !_wheelSpinner)
        return;
    // The stop may let go of the spinner inside its own step.
    const Shared<WheelSpinner> spinner = _wheelSpinner;
    spinner->updateWheel();
}

Routine ted01WheelGame::pickMeButtonAnimations()
{
    while (true) {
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

Routine ted01WheelGame::setButtons(bool state, float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    // A last pick that was not the spin-now one still ends the picking once its show is over.
    if (state && areButtonsUsedUp()) {
        startSpin();
        co_return;
    }
    for (const Ref<SceneObject>& button : buttonSelections)
        setCollider(button, state);
    if (state)
        StartCoroutine(displayWheelBonusText("select_a_kiss", 0));
}

bool ted01WheelGame::areButtonsUsedUp() const
{
    return _revealCount >= buttonSelections.count();
}

Routine ted01WheelGame::delayedSetActive(Ref<SceneObject> object, bool state, float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    setActive(object, state);
}

void ted01WheelGame::onPickSelected(Ref<SceneObject> button)
{
    const int index = buttonSelections.indexOf(button);
    if (index < 0 || hasSpun)
        return;
    StartCoroutine(setButtons(false, 0));
    Audio::play("TedPickAKiss");
    ++_revealCount;
    if (const Ref<Animator> animator = button->component<Animator>())
        animator->play("lips_reveal");
    setCollider(button, false);
    StartCoroutine(delayedSetActive(button, false, BUTTON_HIDE_DELAY));
    if (const Ref<Sprite> icon = at(revealSelections, index))
        icon->setAlpha(1);

    _currWheelPick = _megaWheelOutcome->getNextEntry();
    // An order that has run out, or names a pick the pay table lacks, ends the picking here.
    if (!_currWheelPick) {
        if (const Ref<Sprite> icon = at(revealSelections, index))
            icon->setAlpha(0);
        StartCoroutine(revealNextPick(SPIN_NOW_REVEAL_DELAY));
        return;
    }
    switch (Board::kindOf(*_currWheelPick)) {
    case PickKind::GroupBoost:
        updateWheelSlices(_wheelSliceController->wheelSliceGroups.valueOr(_currWheelPick->group));
        setIcon(index, groupSprite(_currWheelPick->group));
        showCaption(index, "boost");
        break;
    case PickKind::Pointer:
        StartCoroutine(revealPointer(_currWheelPick->pointerMask, index));
        return;
    case PickKind::SpinNow:
        setIcon(index, "bottle_icon");
        Audio::play("TedRevealEnd");
        StartCoroutine(setButtons(false, 0));
        showCaption(index, "spin");
        StartCoroutine(revealNextPick(SPIN_NOW_REVEAL_DELAY));
        return;
    case PickKind::AllBoost:
        for (int i = 0; i < couchKisses.count(); ++i)
            StartCoroutine(delayedSetActive(couchKisses[i], true, static_cast<float>(i) * SLICE_STEP));
        StartCoroutine(playKissSounds());
        if (const Ref<Label> caption = at(revealTexts, index))
            caption->setAlpha(0);
        setIcon(index, "ted_icon_m");
        updateWheelSlices(_wheelSliceController->allSlices);
        break;
    }
    StartCoroutine(displayWheelBonusText("values_increased", 0));
}

void ted01WheelGame::setIcon(int index, const std::string& sprite)
{
    if (const Ref<Sprite> icon = at(revealSelections, index)) {
        icon->setSpriteName(sprite);
        icon->makePixelPerfect();
    }
}

void ted01WheelGame::showCaption(int index, const std::string& key)
{
    if (const Ref<Label> caption = at(revealTexts, index)) {
        caption->setText(Localize::text(key));
        caption->setAlpha(1);
    }
}

void ted01WheelGame::updateWheelSlices(List<Shared<WheelSlice>> slices)
{
    if (slices.count() == _numSlices)
        Audio::play("TedRevealUpgradeEnd", 1, 0, 2);
    slicesToUpdate = slices;
    for (int k = 0; k < slices.count(); ++k)
        StartCoroutine(updateNextWheelSlice(static_cast<float>(k) * SLICE_STEP, k));
    StartCoroutine(setButtons(true, static_cast<float>(slices.count()) * SLICE_STEP + BUTTONS_BACK_AFTER_SLICES));
}

Routine ted01WheelGame::updateNextWheelSlice(float delay, int k)
{
    co_yield RuxoWaitForSeconds(delay);
    if (!slicesToUpdate.hasIndex(k))
        co_return;
    const Shared<WheelSlice> slice = slicesToUpdate[k];
    if (k < UPGRADE_SOUNDS)
        Audio::play("TedRevealUpgrade" + std::to_string(k + 1));
    const Ref<Transform> sliceParent = slice->slice ? slice->slice->transform()->parent() : nullptr;
    if (wheelPieceVfxTemplate && wheelTextParent) {
        const Ref<SceneObject> effect = instantiate(wheelPieceVfxTemplate, wheelTextParent);
        effect->transform()->setLocalPosition(Vec3::zero());
        effect->transform()->setLocalScale(Vec3::one());
        if (sliceParent)
            effect->transform()->setLocalRotation(sliceParent->localRotation());
        effect->setActive(true);
    }
    co_yield RuxoWaitForSeconds(0.8f);
    Board::boost(*_wheelSliceController, slice);
    if (sliceParent)
        co_yield StartCoroutine(pulseSlice(sliceParent));
}

Routine ted01WheelGame::pulseSlice(Ref<Transform> target)
{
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
    const PointerLook* look = lookOf(mask);
    const Shared<WheelPointerWithGlow> pointer = _pointers.valueOr(mask);
    if (!look || !pointer) {
        StartCoroutine(setButtons(true, 0.1f));
        co_return;
    }
    setIcon(index, look->icon);
    if (const Ref<Sprite> icon = at(revealSelections, index); icon && pointer->clip)
        shootSparkles(transform()->toLocal(icon->transform()->position()),
            transform()->toLocal(pointer->clip->transform()->position()), look->sparkle);
    co_yield RuxoWaitForSeconds(1);
    Audio::play("value_move");
    setActive(pointer->glowObject, true);
    co_yield RuxoWaitForSeconds(0.1f);
    if (pointer->clip)
        pointer->clip->setAlpha(1);
    Board::raisePointer(*pointer);
    StartCoroutine(setButtons(true, 0.1f));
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
    effect->transform()->setLocalEulerAngles({0, 0, std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>});
    Tween::moveTo(effect, target, {.time = 0.9f, .delay = 0.1f, .ease = Ease::OutCubic, .local = true});
    for (const Ref<Particles>& particles : effect->componentsInChildren<Particles>())
        particles->startColor = color;
}

Routine ted01WheelGame::playKissSounds()
{
    co_yield RuxoWaitForSeconds(0.3f);
    Audio::play("TedPickAKiss", 1, 0.8f);
    co_yield RuxoWaitForSeconds(0.4f);
    Audio::play("TedPickAKiss", 1, 1.2f);
    co_yield RuxoWaitForSeconds(0.3f);
    Audio::play("TedPickAKiss");
}

Routine ted01WheelGame::displayWheelBonusText(std::string textKey, float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    if (wheelBonusText.count() < 2)
        co_return;
    _finishShowingWheelBonusText[_activeWheelBonusText] = true;
    _activeWheelBonusText = 1 - _activeWheelBonusText;
    const int mine = _activeWheelBonusText;
    _finishShowingWheelBonusText[mine] = false;
    const Ref<Label> label = wheelBonusText[mine];
    if (!label)
        co_return;
    label->setText(Localize::text(textKey));
    label->transform()->setLocalPosition({0, BANNER_IN_Y, BANNER_Z});
    label->sceneObject()->setActive(true);
    Tween::moveTo(
        label->sceneObject(), Vec3{0, 0, BANNER_Z}, {.time = BANNER_TIME, .ease = Ease::OutBack, .local = true});
    for (float held = 0; held < BANNER_HOLD && !_finishShowingWheelBonusText[mine]; held += BANNER_CHECK)
        co_yield RuxoWaitForSeconds(BANNER_CHECK);
    if (!label)
        co_return;
    Tween::moveTo(label->sceneObject(), Vec3{0, -BANNER_IN_Y, BANNER_Z},
        {.time = BANNER_TIME, .ease = Ease::InBack, .local = true});
    co_yield RuxoWaitForSeconds(BANNER_OUT_WAIT);
    // A newer message may have taken this label again meanwhile.
    if (label && _activeWheelBonusText != mine)
        label->sceneObject()->setActive(false);
}

Routine ted01WheelGame::revealNextPick(float initialDelay)
{
    if (areButtonsUsedUp()) {
        startSpin();
        co_return;
    }
    if (initialDelay > 0)
        co_yield RuxoWaitForSeconds(initialDelay);
    ++_revealCount;
    _currWheelPick = _megaWheelOutcome->getNextEntry();
    int index = -1;
    for (int i = 0; i < revealSelections.count() && index < 0; ++i) {
        if (revealSelections[i] && revealSelections[i]->alpha() == 0 && at(buttonSelections, i)
            && at(buttonSelections, i)->isActiveSelf())
            index = i;
    }
    // A missing entry shows nothing: its button only goes.
    if (_currWheelPick && index >= 0)
        showReveal(index, *_currWheelPick, true);
    setActive(at(buttonSelections, index), false);
    if (_currWheelPick && index >= 0) {
        if (!revealWait->isSkipping)
            Audio::play("DarOdariRidiv");
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    StartCoroutine(revealNextPick(0));
}

void ted01WheelGame::showReveal(int index, const MegaWheelPick& pick, bool greyed)
{
    const Ref<Sprite> icon = at(revealSelections, index);
    if (!icon)
        return;
    icon->setAlpha(1);
    if (greyed)
        icon->setColor(GREY);
    switch (Board::kindOf(pick)) {
    case PickKind::GroupBoost:
        setIcon(index, groupSprite(pick.group));
        showCaption(index, "boost");
        break;
    case PickKind::Pointer:
        if (const PointerLook* look = lookOf(pick.pointerMask))
            setIcon(index, look->icon);
        break;
    case PickKind::SpinNow:
        setIcon(index, "bottle_icon");
        showCaption(index, "spin");
        break;
    case PickKind::AllBoost:
        setIcon(index, "ted_icon_m");
        showCaption(index, "boost");
        break;
    }
    if (greyed)
        if (const Ref<Label> caption = at(revealTexts, index); caption && caption->alpha() > 0)
            caption->setColor(GREY);
}

void ted01WheelGame::startSpin()
{
    if (hasSpun)
        return;
    hasSpun = true;
    StopCoroutine(PICK_ME_ROUTINE);
    for (const Ref<Label>& label : wheelBonusText)
        setActive(label, false);
    setActive(wheelSpinVFX, true);
    setActive(bottleSpin, true);
    if (bottleSpin)
        StartCoroutine(animateUITextureColor(bottleSpin, Color{1, 1, 1, 0}, 2.5f, 1));
    _wheelSpinner = makeShared<WheelSpinner>(wheel, stopAngle(),
        Delegate<void()>{this, &ted01WheelGame::onWheelSpinComplete}, false, DECELERATION, 0, true, false);
    Audio::switchMusicKeyImmediate("", MUSIC_FADE_OUT);
    Audio::play("WheelSlowDownTed");
}

Routine ted01WheelGame::animateUITextureColor(Ref<Widget> texture, Color color, float duration, float delay)
{
    const Color start = texture->color();
    co_yield RuxoWaitForSeconds(delay);
    for (float progress = 0; progress < 1; progress += COLOR_FRAME / duration) {
        if (!texture)
            co_return;
        texture->setColor(mix(start, color, progress));
        co_yield RuxoWaitForSeconds(COLOR_FRAME);
    }
    if (texture)
        texture->setColor(color);
}

void ted01WheelGame::onWheelSpinComplete()
{
    _wheelSpinner = nullptr;
    Audio::play("WheelStopTed01");
    List<Shared<WheelPointer>> pointers;
    const std::array<Ref<SceneObject>, 3> anticipations{leftAnticipation, middleAnticipation, rightAnticipation};
    for (const int mask : Board::POINTER_MASKS) {
        const Shared<WheelPointerWithGlow> pointer = _pointers.valueOr(mask);
        pointers.push_back(pointer);
        if (pointer->active)
            setActive(anticipations[pointer->sliceOffset], true);
    }
    BonusGamePresenter::instance()->currentPayout =
        Board::payout(*_wheelSliceController, pointers, _megaWheelOutcome->sliceToStop());
    StartCoroutine(rollupAndEnd());
}

Routine ted01WheelGame::rollupAndEnd()
{
    setActive(winBoxGlow, true);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    co_yield StartCoroutine(SlotUtils::rollup(0, presenter->currentPayout, winText, true, 0, true, true));
    co_yield RuxoWaitForSeconds(0.5f);
    presenter->gameEnded();
}

} // namespace casino

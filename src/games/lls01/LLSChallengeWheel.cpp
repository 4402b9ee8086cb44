#include "games/lls01/LLSChallengeWheel.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/MegaWheelOutcome.h"
#include "bonus/wheel/MegaWheelBoard.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelPointer.h"
#include "bonus/wheel/WheelSlice.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/routines/RuxoWaits.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Particles.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/tweens/ColorTween.h"
#include "slots/display/SlotUtils.h"
#include "ui/effects/fades/BlinkingUISprite.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

#include <array>
#include <cmath>
#include <numbers>

namespace casino {

REGISTER_COMPONENT(LLSChallengeWheel, ChallengeGame);

namespace {

using Board = MegaWheelBoard;
using PickKind = MegaWheelBoard::PickKind;

constexpr float DECELERATION = -80;
constexpr float BLINK = 0.5f;
constexpr float SPARKLE_Z = 2;

struct PointerLook {
    int mask;
    const char* coin;
    Color sparkle;
};
constexpr std::array<PointerLook, 3> POINTERS{{
    {1, "pick_pointer2_m", {0, 1, 0, 1}},
    {2, "pick_pointer1_m", {1, 0, 0, 1}},
    {4, "pick_pointer3_m", {0, 0, 1, 1}},
}};

const PointerLook* lookOf(int mask)
{
    for (const PointerLook& look : POINTERS) {
        if (look.mask == mask)
            return &look;
    }
    return nullptr;
}

/// A group outside the four leaves the picture as it is.
const char* groupCoin(const std::string& group)
{
    if (group == "WHITE")
        return "pick_white_m";
    if (group == "GREEN")
        return "pick_green_m";
    if (group == "ORANGE")
        return "pick_orange_m";
    if (group == "BLUE")
        return "pick_blue_m";
    return nullptr;
}

void setCollider(const Ref<SceneObject>& object, bool state)
{
    if (const Ref<TouchArea> area = object ? object->component<TouchArea>() : nullptr)
        area->setEnabled(state);
}

} // namespace

void LLSChallengeWheel::describe(Description<LLSChallengeWheel>& type)
{
    type.field("wheel", &LLSChallengeWheel::wheel)
        .field("wheelSprite", &LLSChallengeWheel::wheelSprite)
        .field("wheelTexts", &LLSChallengeWheel::wheelTexts)
        .field("buttonSelections", &LLSChallengeWheel::buttonSelections)
        .field("revealSelections", &LLSChallengeWheel::revealSelections)
        .field("revealTexts", &LLSChallengeWheel::revealTexts)
        .field("buttonParent", &LLSChallengeWheel::buttonParent)
        .field("spinButton", &LLSChallengeWheel::spinButton)
        .field("endGameDesc", &LLSChallengeWheel::endGameDesc)
        .field("winText", &LLSChallengeWheel::winText)
        .field("bottomText", &LLSChallengeWheel::bottomText)
        .field("multiplierText", &LLSChallengeWheel::multiplierText)
        .field("leftPointer", &LLSChallengeWheel::leftPointer)
        .field("middlePointer", &LLSChallengeWheel::middlePointer)
        .field("rightPointer", &LLSChallengeWheel::rightPointer)
        .field("wheelPieceVfxTemplate", &LLSChallengeWheel::wheelPieceVfxTemplate)
        .field("wheelAwardPieceVfxTemplate", &LLSChallengeWheel::wheelAwardPieceVfxTemplate)
        .field("pointerSparkleVfxTemplate", &LLSChallengeWheel::pointerSparkleVfxTemplate)
        .field("pointerExplosionVfxTemplate", &LLSChallengeWheel::pointerExplosionVfxTemplate)
        .field("wheelSpinVFX", &LLSChallengeWheel::wheelSpinVFX)
        .field("coinFlipVFX", &LLSChallengeWheel::coinFlipVFX)
        .method("onPickSelected", &LLSChallengeWheel::onPickSelected)
        .method("spinClicked", &LLSChallengeWheel::spinClicked);
}

LLSChallengeWheel::LLSChallengeWheel()
    : revealWait(makeShared<SkippableWait>())
{
}

void LLSChallengeWheel::init()
{
    _megaWheelOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<MegaWheelOutcome>();
    if (!_megaWheelOutcome) {
        logError("LLSChallengeWheel - init - the bonus has no mega wheel outcome, so it ends.");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    _degreesPerSlice = Board::DEGREES_PER_SLICE;
    _numSlices = Board::SLICE_COUNT;
    _wheelSliceController = makeShared<WheelSliceController>();
    Board::buildSlices(*_wheelSliceController, _megaWheelOutcome->creditValues(), wheelTexts);
    // Every slice takes the scale of the one that had to shrink most to fit.
    float smallest = std::numeric_limits<float>::max();
    for (const Ref<Label>& label : wheelTexts)
        smallest = std::min(smallest, std::trunc(label->transform()->localScale().x));
    for (const Ref<Label>& label : wheelTexts)
        label->transform()->setLocalScale({smallest, smallest, 1});
    for (const Ref<Sprite>& picture : revealSelections)
        picture->setAlpha(0);
    for (const Ref<Label>& text : revealTexts)
        text->setAlpha(0);

    const std::array<Ref<Sprite>, 3> sprites{leftPointer, middlePointer, rightPointer};
    for (int i = 0; i < 3; ++i) {
        const int mask = Board::POINTER_MASKS[i];
        _pointers[mask] =
            makeShared<WheelPointer>(sprites[i], mask, Board::sliceOffsetOf(mask), Board::startMultiplierOf(mask),
                mask == Board::MIDDLE_POINTER ? multiplierText : nullptr, mask == Board::MIDDLE_POINTER);
    }
    setActive(spinButton, false);
    Audio::play(Audio::soundMap("wheel_welcome_fanfare"));
    setBottomText("pick_a_coin");
    blinkBottomText();
    _didInit = true;
}

float LLSChallengeWheel::stopAngle() const
{
    return _degreesPerSlice * static_cast<float>(_megaWheelOutcome ? _megaWheelOutcome->sliceToStop() : 0);
}

void LLSChallengeWheel::update()
{
    ChallengeGame::update();
    if (!_didInit || !_wheelSpinner)
        return;
    const Shared<WheelSpinner> spinner = _wheelSpinner;
    spinner->updateWheel();
}

void LLSChallengeWheel::setBottomText(const std::string& key)
{
    if (bottomText)
        bottomText->setText(key.empty() ? "" : Localize::text(key));
}

void LLSChallengeWheel::blinkBottomText()
{
    if (!bottomText)
        return;
    currentBlinkWidget = bottomText->sceneObject()->addComponent<BlinkingUISprite>();
    currentBlinkWidget->onDuration = BLINK;
    currentBlinkWidget->offDuration = BLINK;
}

void LLSChallengeWheel::onPickSelected(Ref<SceneObject> button)
{
    const int coinIndex = buttonSelections.indexOf(button);
    if (coinIndex < 0 || hasShownSpinButton)
        return;
    StartCoroutine(setButtons(false, 0));
    ++_revealCount;
    button->setActive(false);
    if (bottomText)
        bottomText->setEnabled(true);
    if (currentBlinkWidget)
        destroy(currentBlinkWidget);
    if (const Ref<Sprite> picture = at(revealSelections, coinIndex))
        picture->setAlpha(1);
    _currWheelPick = _megaWheelOutcome->getNextEntry();
    flipCoin(button);

    // An order that has run out, or names a pick the pay table lacks, ends the picking here.
    if (!_currWheelPick) {
        if (const Ref<Sprite> picture = at(revealSelections, coinIndex))
            picture->setAlpha(0);
        setBottomText("");
        StartCoroutine(revealNextPick(SPIN_NOW_REVEAL_DELAY));
        return;
    }
    switch (Board::kindOf(*_currWheelPick)) {
    case PickKind::GroupBoost:
        updateWheelSlices(_wheelSliceController->wheelSliceGroups.valueOr(_currWheelPick->group));
        if (const char* coin = groupCoin(_currWheelPick->group))
            setCoinPicture(coinIndex, coin);
        showCoinText(coinIndex, "boost");
        Audio::play("LWPickACoin");
        break;
    case PickKind::Pointer:
        StartCoroutine(revealPointer(_currWheelPick->pointerMask, coinIndex));
        break;
    case PickKind::SpinNow:
        setCoinPicture(coinIndex, "Spin_Icon_m");
        showCoinText(coinIndex, "end");
        setBottomText("");
        StartCoroutine(revealNextPick(SPIN_NOW_REVEAL_DELAY));
        Audio::play("LWRevealEnd");
        break;
    case PickKind::AllBoost:
        showCoinText(coinIndex, "boost");
        setCoinPicture(coinIndex, "pick_all_m");
        updateWheelSlices(_wheelSliceController->allSlices);
        Audio::play("LWRevealUpgradeBegin");
        break;
    }
}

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
    _coinFlip->transform()->setLocalPosition(coin->transform()->localPosition());
    _coinFlip->Play();
}

void LLSChallengeWheel::setCoinPicture(int index, const std::string& sprite)
{
    if (const Ref<Sprite> picture = at(revealSelections, index))
        picture->setSpriteName(sprite);
}

void LLSChallengeWheel::showCoinText(int index, const std::string& key)
{
    if (const Ref<Label> text = at(revealTexts, index)) {
        text->setText(Localize::text(key));
        text->setAlpha(1);
    }
}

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
    if (slice->slice)
        effectUnder(
            wheelPieceVfxTemplate, wheel ? wheel->transform() : nullptr, slice->slice->transform()->localRotation());
    ++_wheelUpdateIndex;
    if (slicesToUpdate.count() < _numSlices) {
        Audio::play("LWRevealUpgrade_03");
    } else {
        Audio::play("LWRevealUpgrade_12");
        if (_wheelUpdateIndex == slicesToUpdate.count())
            Audio::play("LWMaxUpgradeEnd", 1, 0, SLICE_STEP);
    }
    StartCoroutine(updateNextWheelSliceAfter(SLICE_STEP));
}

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

Routine LLSChallengeWheel::revealPointer(int pointerMask, int coinIndex)
{
    const PointerLook* look = lookOf(pointerMask);
    const Shared<WheelPointer> pointer = _pointers.valueOr(pointerMask);
    if (!look || !pointer) {
        StartCoroutine(setButtons(true, 0.1f));
        co_return;
    }
    setCoinPicture(coinIndex, look->coin);
    setBottomText("pointer_added_mobile");
    const Ref<Sprite> picture = at(revealSelections, coinIndex);
    if (picture && pointer->clip)
        shootSparkles(picture->transform()->position(), pointer->clip->transform()->position(), look->sparkle);
    Audio::play("LWObjectFliesUp");
    co_yield RuxoWaitForSeconds(1);
    if (pointer->clip)
        VisualEffectComponent::Create(pointerExplosionVfxTemplate, pointer->clip->sceneObject());
    Audio::play("LWRevealPointer");
    co_yield RuxoWaitForSeconds(0.5f);
    if (pointer->clip)
        pointer->clip->setAlpha(1);
    Board::raisePointer(*pointer);
    StartCoroutine(setButtons(true, 0.1f));
}

void LLSChallengeWheel::shootSparkles(Vec3 start, Vec3 end, Color color)
{
    const Ref<VisualEffectComponent> effect = VisualEffectComponent::Create(pointerSparkleVfxTemplate);
    if (!effect)
        return;
    const Ref<SceneObject> sparkle = effect->sceneObject();
    sparkle->transform()->setParent(transform());
    sparkle->transform()->setPosition({start.x, start.y, start.z - SPARKLE_Z});
    const Vec3 way = end - start;
    sparkle->transform()->setEulerAngles({0, 0, std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>});
    Tween::moveTo(sparkle, Vec3{end.x, end.y, end.z - SPARKLE_Z}, {.time = 0.9f, .delay = 0.1f});
    for (const Ref<Particles>& particles : sparkle->componentsInChildren<Particles>())
        particles->startColor = color;
}

Routine LLSChallengeWheel::setButtons(bool state, float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    // A last coin that was not the spin-now one still ends the picking once its show is over.
    if (state && areCoinsUsedUp()) {
        showSpinButton();
        co_return;
    }
    for (const Ref<SceneObject>& coin : buttonSelections)
        setCollider(coin, state);
    if (state) {
        setBottomText("pick_a_coin");
        if (currentBlinkWidget)
            destroy(currentBlinkWidget);
        blinkBottomText();
    }
}

bool LLSChallengeWheel::areCoinsUsedUp() const
{
    return _revealCount >= buttonSelections.count();
}

Routine LLSChallengeWheel::revealNextPick(float initialDelay)
{
    if (areCoinsUsedUp()) {
        showSpinButton();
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
    if (index < 0)
        co_return;
    setActive(at(buttonSelections, index), false);
    // A missing entry shows nothing: its coin only goes.
    if (!_currWheelPick) {
        StartCoroutine(revealNextPick(0));
        co_return;
    }
    if (!revealWait->isSkipping)
        Audio::play("LWRevealOtherCoins");
    const Ref<Sprite> picture = revealSelections[index];
    picture->setAlpha(1);
    picture->setColor(Color::grey());
    if (Board::kindOf(*_currWheelPick) == PickKind::GroupBoost) {
        if (const char* coin = groupCoin(_currWheelPick->group))
            setCoinPicture(index, coin);
        showCoinText(index, "boost");
    } else if (_currWheelPick->pointerMask < 1) {
        const bool isSpinNow = _currWheelPick->isSpinNow;
        showCoinText(index, isSpinNow ? "end" : "boost");
        setCoinPicture(index, isSpinNow ? "Spin_Icon_m" : "pick_all_m");
    } else if (const PointerLook* look = lookOf(_currWheelPick->pointerMask)) {
        setCoinPicture(index, look->coin);
    }
    if (const Ref<Label> text = at(revealTexts, index))
        text->setColor(Color::grey().withAlpha(text->alpha()));
    co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    StartCoroutine(revealNextPick(0));
}

void LLSChallengeWheel::showSpinButton()
{
    if (hasShownSpinButton)
        return;
    hasShownSpinButton = true;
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

void LLSChallengeWheel::spinClicked()
{
    if (_wheelSpinner || !hasShownSpinButton)
        return;
    _wheelSpinner = makeShared<WheelSpinner>(wheel, stopAngle(),
        Delegate<void()>{this, &LLSChallengeWheel::onWheelSpinComplete}, false, DECELERATION, 0, true, false);
    disableSpinButton();
    setBottomText("");
    playWheelSpinVFX();
    disableSwipeToSpin();
}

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
        if (const Ref<ColorTween> tween = button->component<ColorTween>())
            destroy(tween);
        if (const Ref<Sprite> sprite = button->component<Sprite>())
            sprite->setColor(Color::grey());
    }
    if (const Ref<Label> label = spinButton ? spinButton->componentInChildren<Label>() : nullptr)
        label->setColor(Color::grey());
}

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
    StartCoroutine(removeWheelVFX(currentWheelVFX, 1));
    currentWheelVFX->transform()->setLocalPosition({0, 0, -10});
    currentWheelVFX->transform()->setLocalRotation(Quat::identity());
    currentWheelVFX->setActive(true);
}

Routine LLSChallengeWheel::removeWheelVFX(Ref<SceneObject> effect, float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    if (effect)
        destroy(effect);
}

void LLSChallengeWheel::onWheelSpinComplete()
{
    _wheelSpinner = nullptr;
    disableSwipeToSpin();
    playWheelSpinVFX();
    List<Shared<WheelPointer>> pointers;
    const int stop = _megaWheelOutcome->sliceToStop();
    for (const int mask : Board::POINTER_MASKS) {
        const Shared<WheelPointer> pointer = _pointers.valueOr(mask);
        pointers.push_back(pointer);
        const Ref<Label> label = at(wheelTexts, Board::sliceUnder(*pointer, stop));
        if (pointer->active && label)
            effectUnder(
                wheelAwardPieceVfxTemplate, wheel ? wheel->transform() : nullptr, label->transform()->localRotation());
    }
    BonusGamePresenter::instance()->currentPayout = Board::payout(*_wheelSliceController, pointers, stop);
    StartCoroutine(rollupAndEnd());
}

Routine LLSChallengeWheel::rollupAndEnd()
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    co_yield StartCoroutine(SlotUtils::rollup(0, presenter->currentPayout, winText));
    co_yield RuxoWaitForSeconds(0.5f);
    presenter->gameEnded();
}

} // namespace casino

/*
 * Runs a wheel bonus without a pick: init labels the slices from the outcome, works out where the
 * wheel must rest and offers both a spin button and a swipe. The button turns the wheel through a
 * WheelSpinner that update advances, the swipe through the SwipeableWheel component, and the
 * callbacks of both start endMainGame. That routine shows the highlight, rolls up the credits of
 * the entry read in init and moves on with them, so pick has to stay set until the end.
 */
#include "games/wow02/WoW02_BonusWheel.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameType.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/scene/CommonSceneObject.h"
#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(WoW02_BonusWheel, WorldOfWheelsBonus);

namespace {

constexpr Color YELLOW{1, 0.92156863f, 0.015686275f, 1};
constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};
constexpr float OSCILLATION_SPEED = 0.01f;
constexpr float DECELERATION = -80;

} // namespace

void WoW02_BonusWheel::describe(Description<WoW02_BonusWheel>& type)
{
    using W = WoW02_BonusWheel;
    type.method("clickSpinButton", &W::clickSpinButton)
        .field("bonusWheel", &W::bonusWheel)
        .field("wheelSprite", &W::wheelSprite)
        .field("spinButtonEnabled", &W::spinButtonEnabled)
        .field("spinText", &W::spinText)
        .field("instructionText", &W::instructionText)
        .field("winAmount", &W::winAmount)
        .field("wheelValues", &W::wheelValues)
        .field("wheeleSpinfx", &W::wheeleSpinfx)
        .field("piePieceHeighlightVFX", &W::piePieceHeighlightVFX)
        .field("mirroredSpinfxPosition", &W::mirroredSpinfxPosition);
}

void WoW02_BonusWheel::init()
{
    showBaseGame(false);
    wheelOutcome = BonusGameManager::instance()->outcomes.at(BonusGameType::PORTAL).as<WheelOutcome>();
    pick = wheelOutcome->getNextEntry();
    findFollowUp();
    for (int i = 0; i < pick->wins.count(); ++i) {
        const int64_t credits = pick->wins[i]->credits;
        // A slice with no credits, or one beyond the last label, is passed over, and a label that
        // gets no text here keeps the one it came with.
        if (credits != 0 && wheelValues.hasIndex(i))
            wheelValues[i]->setText(
                CommonText::makeVertical(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), false)));
        // Slice 0 rests at angle 0 and each later slice one SLICE_DEGREES further. If no position
        // equals winIndex, the angle keeps its earlier value.
        if (i == pick->winIndex)
            restingAngle = SLICE_DEGREES * i;
    }
    setSpinButtonActive(true);
    // The swipe is given the resting angle when it is set up, so this has to follow the loop that
    // works the angle out.
    bonusWheel->addComponent<SwipeableWheel>()->init(bonusWheel, restingAngle, {this, &WoW02_BonusWheel::onSwipeStart},
        {this, &WoW02_BonusWheel::onSwipeEnd}, wheelSprite);
    CommonEffects::addOscillateTextColorEffect(instructionText,
        {Color::white(), Color{0, 1, 0, 1}, Color::red(), Color::blue(), Color{1, 0, 1, 1}}, OSCILLATION_SPEED);
    _didInit = true;
}

void WoW02_BonusWheel::update()
{
    ChallengeGame::update();
    // The spinner exists only after a click on the button. After a swipe it stays null and nothing
    // is advanced here.
    if (wheelSpinner)
        wheelSpinner->updateWheel();
}

void WoW02_BonusWheel::setSpinButtonActive(bool theBool)
{
    // One flag keeps the button, the colour of its text and the instruction in step, so a spin
    // that has begun both hides the button and wishes good luck.
    spinButtonEnabled->setActive(theBool);
    spinText->setColor(theBool ? YELLOW : GREY);
    instructionText->setText(Localize::textUpper(theBool ? "touch_spin_to_start_wheel" : "good_luck"));
}

Ref<SceneObject> WoW02_BonusWheel::makeSpinEffect()
{
    // The effect is optional, and callers must expect null. The copy goes under the template's own
    // parent and is switched on explicitly, so the template itself can stay inactive.
    if (!wheeleSpinfx)
        return nullptr;
    const Ref<SceneObject> effect = instantiate(wheeleSpinfx, wheeleSpinfx->transform()->parent());
    if (effect)
        effect->setActive(true);
    return effect;
}

void WoW02_BonusWheel::clickSpinButton()
{
    // The button hides itself, and with the swipe gone nothing else can start the wheel.
    if (const Ref<SwipeableWheel> swipe = bonusWheel->component<SwipeableWheel>()) {
        swipe->enableSwipe(false);
        destroy(swipe);
    }
    setSpinButtonActive(false);
    // The ending is a routine, so the stop callback has to start it through StartCoroutine instead
    // of calling it directly.
    wheelSpinner = makeShared<WheelSpinner>(bonusWheel, restingAngle,
        Delegate<void()>{this, [this] { StartCoroutine(endMainGame()); }}, false, DECELERATION, 0, true, false);
    makeSpinEffect();
}

void WoW02_BonusWheel::onSwipeStart()
{
    setSpinButtonActive(false);
    const Ref<SceneObject> effect = makeSpinEffect();
    const Ref<SwipeableWheel> swipe = bonusWheel->component<SwipeableWheel>();
    // For this one direction the effect is flipped by negating its x scale, so (2, 1, 1) becomes
    // (-2, 1, 1), and it is moved to the mirrored place. In the other direction, and after a
    // click, it stays as made.
    if (effect && swipe && swipe->direction == 1) {
        const Vec3 scale = effect->transform()->localScale();
        effect->transform()->setLocalScale({-scale.x, scale.y, scale.z});
        effect->transform()->setPosition(mirroredSpinfxPosition);
    }
}

void WoW02_BonusWheel::onSwipeEnd()
{
    StartCoroutine(endMainGame());
}

Routine WoW02_BonusWheel::endMainGame()
{
    // Without a template there is no highlight, and the rest of the routine runs the same.
    highlight = piePieceHeighlightVFX ? instantiate(piePieceHeighlightVFX, piePieceHeighlightVFX->transform()->parent())
                                      : nullptr;
    if (highlight) {
        highlight->setActive(true);
        CommonSceneObject::setLayerRecursively(highlight, HIGHLIGHT_LAYER);
    }
    // The routine waits here, so the highlight stays up through the rollup and its pause and is
    // gone before the game moves on.
    co_yield StartCoroutine(rollUpAndPause(pick->credits, winAmount, 1));
    if (highlight)
        destroy(highlight);
    // Handed over, the slice's credits go on with the bonus that follows, which adds to them.
    moveOn({.payout = pick->credits, .carried = pick->credits});
}

} // namespace casino

/*
 * Runs a pick'em bonus on a grid of slots cloned from one template. A press takes the next entry
 * from the outcome and opens the slot with it: credits are multiplied and rolled into the score,
 * while a fight either raises the multiplier or ends the picking. When no entries are left, the
 * slots still closed are opened greyed out and the presenter is told that the game has ended. The
 * steps are nested coroutines that yield on one another, and input is off while a slot is being
 * opened. Whether a slot is still closed is read from its "Button" child, not from a separate
 * list.
 */
#include "games/com02/VudezadVsRazereBonus.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/challenge/PickText.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/tweens/ColorTween.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/vfx/VisualEffectComponent.h"
#include "ui/touch/SkippableWait.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(VudezadVsRazereBonus, ChallengeGame);

namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;
// Sprites are hidden by moving them this far up in local space; they stay active all the while.
const Vec3 HIDDEN{0, 5000, 0};

// A shown sprite goes to its parent's origin, so where it appears is set by the parent and not by
// the sprite's own starting position.
void place(const Ref<Sprite>& sprite, bool shown)
{
    if (sprite)
        sprite->transform()->setLocalPosition(shown ? Vec3{} : HIDDEN);
}

void activate(const Ref<Label>& label, bool active)
{
    if (label)
        label->sceneObject()->setActive(active);
}

// The icon sprites serve as holders of a sprite name, which revealSlot copies to a slot's
// background. A missing icon gives an empty name.
std::string nameOf(const Ref<Sprite>& sprite)
{
    return sprite ? sprite->spriteName() : std::string();
}

Ref<SceneObject> child(const Ref<SceneObject>& parent, const char* name)
{
    return parent ? CommonSceneObject::findDirectChild(parent, name) : nullptr;
}

// revealSlot switches the "Button" child off as it opens a slot, and that is what marks the slot
// as open. A null slot, or one without the child, does not count as closed and is passed over.
bool isClosed(const Ref<SceneObject>& slot)
{
    const Ref<SceneObject> button = child(slot, "Button");
    return button && button->isActive();
}

} // namespace

void VudezadVsRazereBonus::describe(Description<VudezadVsRazereBonus>& type)
{
    type.field("inputBlocker", &VudezadVsRazereBonus::inputBlocker)
        .field("scoreLabel", &VudezadVsRazereBonus::scoreLabel)
        .field("multiplierLabel", &VudezadVsRazereBonus::multiplierLabel)
        .field("buttonTemplate", &VudezadVsRazereBonus::buttonTemplate)
        .field("buttonSpacing", &VudezadVsRazereBonus::buttonSpacing)
        .field("gridSize", &VudezadVsRazereBonus::gridSize)
        .field("buttonRevealVfxTemplate", &VudezadVsRazereBonus::buttonRevealVfxTemplate)
        .field("fightingIcon", &VudezadVsRazereBonus::fightingIcon)
        .field("fightLostIcon", &VudezadVsRazereBonus::fightLostIcon)
        .field("buttonBackgroundIcon", &VudezadVsRazereBonus::buttonBackgroundIcon)
        .field("scoreVfxParent", &VudezadVsRazereBonus::scoreVfxParent)
        .field("multiplierSparkleTrailVfxTemplate", &VudezadVsRazereBonus::multiplierSparkleTrailVfxTemplate)
        .field("multiplierSparklePopVfxTemplate", &VudezadVsRazereBonus::multiplierSparklePopVfxTemplate)
        .field("razereSprite", &VudezadVsRazereBonus::razereSprite)
        .field("snorkleSprite", &VudezadVsRazereBonus::snorkleSprite)
        .field("fightCloudSprite1", &VudezadVsRazereBonus::fightCloudSprite1)
        .field("fightCloudSprite2", &VudezadVsRazereBonus::fightCloudSprite2)
        .field("fightWinSprite", &VudezadVsRazereBonus::fightWinSprite)
        .field("fightLoseSprite", &VudezadVsRazereBonus::fightLoseSprite)
        .field("fightWinMultiplierLabel", &VudezadVsRazereBonus::fightWinMultiplierLabel)
        .field("gameOver", &VudezadVsRazereBonus::gameOver)
        .method("pickemButtonPressed", &VudezadVsRazereBonus::pickemButtonPressed);
}

// Builds the grid and fetches the outcome. _didInit turns true only when there is an outcome, and
// pickemButtonPressed relies on that before it uses the outcome.
void VudezadVsRazereBonus::init()
{
    revealWait = makeShared<SkippableWait>();
    _pickemOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    for (const Ref<Label>& label : {multiplierLabel, fightWinMultiplierLabel}) {
        if (label)
            label->setText(Localize::text(MULTIPLIER_LOCALIZED_TEXT, 1));
    }
    if (scoreLabel)
        scoreLabel->setText("0");
    if (buttonTemplate) {
        const Ref<Transform> original = buttonTemplate->transform();
        for (int r = 0; r < gridSize.y; ++r) {
            for (int c = 0; c < gridSize.x; ++c) {
                const Ref<SceneObject> slot = instantiate(buttonTemplate, original->parent());
                slot->transform()->setLocalScale(original->localScale());
                // Offsets count from the template's own position: column 2 of row 1 lies two
                // horizontal spacings and one vertical spacing away from it.
                slot->transform()->setLocalPosition(original->localPosition()
                    + Vec3{static_cast<float>(c) * buttonSpacing.x, static_cast<float>(r) * buttonSpacing.y, 0});
                slot->setActive(true);
                slots.push_back(slot);
            }
        }
    }
    toggleFightStage(AnimationStage::DEFAULT);
    Audio::switchMusicKeyImmediate(BACKGROUND_MUSIC, 2);
    if (!_pickemOutcome) {
        logError("VudezadVsRazereBonus - init - the bonus has no pick'em outcome, so it ends.");
        // With no outcome there is nothing to pick, so input is blocked and the game is ended at
        // once; returning here leaves _didInit unset.
        setInputEnabled(false);
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    _didInit = true;
}

// Keeps three things in step: the flag that presses are checked against, the colour tweens on the
// slots and the blocker object, which is active exactly when input is off.
void VudezadVsRazereBonus::setInputEnabled(bool enabled)
{
    _buttonsEnabled = enabled;
    enableButtonColorTweens(enabled);
    if (inputBlocker)
        inputBlocker->setActive(!enabled);
}

void VudezadVsRazereBonus::enableButtonColorTweens(bool enabled)
{
    for (const Ref<SceneObject>& slot : slots) {
        if (!slot)
            continue;
        // Inactive children are included, so tweens on a hidden part of a slot are already in the
        // right state when that part is shown.
        for (const Ref<ColorTween>& tween : slot->componentsInChildren<ColorTween>(Include::Inactive))
            tween->setEnabled(enabled);
    }
}

// Places the fight sprites for one stage. Only DEFAULT switches the two labels off; the cloud
// stages leave them alone, and WIN and LOSS each switch on just their own. A label from an earlier
// stage therefore stays until DEFAULT is set.
void VudezadVsRazereBonus::toggleFightStage(AnimationStage stage)
{
    switch (stage) {
    case AnimationStage::DEFAULT:
        for (const Ref<Sprite>& sprite : {fightCloudSprite1, fightCloudSprite2, fightWinSprite, fightLoseSprite})
            place(sprite, false);
        place(razereSprite, true);
        place(snorkleSprite, true);
        activate(fightWinMultiplierLabel, false);
        activate(gameOver, false);
        return;
    case AnimationStage::CLOUD1:
    case AnimationStage::CLOUD2:
        place(fightCloudSprite1, stage == AnimationStage::CLOUD1);
        place(fightCloudSprite2, stage == AnimationStage::CLOUD2);
        for (const Ref<Sprite>& sprite : {fightWinSprite, fightLoseSprite, razereSprite, snorkleSprite})
            place(sprite, false);
        return;
    case AnimationStage::WIN:
    case AnimationStage::LOSS:
        for (const Ref<Sprite>& sprite : {fightCloudSprite1, fightCloudSprite2, razereSprite, snorkleSprite})
            place(sprite, false);
        place(fightWinSprite, stage == AnimationStage::WIN);
        place(fightLoseSprite, stage == AnimationStage::LOSS);
        activate(stage == AnimationStage::WIN ? fightWinMultiplierLabel : gameOver, true);
        return;
    }
    logWarning("Trying to go to a stage that isn't defined.");
}

// The order of the checks matters: _didInit is tested before the outcome is read, since the
// outcome is null when init failed.
void VudezadVsRazereBonus::pickemButtonPressed(const Ref<SceneObject>& buttonObj)
{
    // Once the last entry is taken, the slots are only there to be revealed.
    if (!inputEnabled() || !_didInit || _pickemOutcome->entryCount() == 0)
        return;
    Audio::play(PICKEM_PRESSED);
    StartCoroutine(pick(buttonObj));
}

// Plays one pick from start to end. The press comes from the button, so the slot is the button's
// parent. Taking the entry first means that entryCount, from here on, tells how many picks are
// left after this one, which both the fight result and the end of the game depend on.
Routine VudezadVsRazereBonus::pick(Ref<SceneObject> buttonObj)
{
    const Ref<Transform> parent = buttonObj ? buttonObj->transform()->parent() : nullptr;
    const Ref<SceneObject> slot = parent ? parent->sceneObject() : nullptr;
    const Shared<PickemPick> next = _pickemOutcome->getNextEntry();
    if (!next) {
        logError("VudezadVsRazereBonus - pick - the outcome has no pick left, so the bonus ends.");
        co_yield StartCoroutine(revealRemainingSlots());
        co_return;
    }
    co_yield StartCoroutine(revealSlot(slot, next, true));
    // revealSlot has turned input back on by now; presses are still refused because no entries are
    // left, and revealRemainingSlots blocks input again.
    if (_pickemOutcome->entryCount() == 0)
        co_yield StartCoroutine(revealRemainingSlots());
}

// Opens one slot, either for a real pick or, with isPick false, as part of the closing reveal. A
// closing reveal stops after showing its content in grey: it plays no fight and adds nothing to
// the payout. Without a pick or a slot it returns before changing anything, so the input state
// stays as it was.
Routine VudezadVsRazereBonus::revealSlot(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick)
{
    if (!pick || !slot)
        co_return;
    setInputEnabled(false);
    const Ref<SceneObject> button = child(slot, "Button");
    const Ref<SceneObject> reveal = child(slot, "Reveal");
    const Ref<SceneObject> labelObject = child(reveal, "Label");
    const Ref<SceneObject> backgroundObject = child(reveal, "Background");
    const Ref<Label> label = labelObject ? labelObject->component<Label>() : nullptr;
    const Ref<Sprite> background = backgroundObject ? backgroundObject->component<Sprite>() : nullptr;
    if (button)
        button->setActive(false);
    if (reveal)
        reveal->setActive(true);
    int64_t value = 0;
    // A fight shows an icon in place of the amount; for other picks the amount is read from the
    // pick's text.
    const bool isFight = pick->pick == FIGHT_PICK;
    if (isFight) {
        if (background)
            background->setSpriteName(nameOf(fightingIcon));
        if (labelObject)
            labelObject->setActive(false);
    } else {
        value = PickText::credits(pick->pick);
        // The slot first shows the amount before the multiplier; animateApplyScoreMultiplier
        // replaces it later if the multiplier is 2 or more.
        if (label)
            label->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(value), true));
    }

    if (!isPick) {
        EndReveal::greyOut(background);
        EndReveal::greyOut(label);
        // Input comes back on here as well, so a caller that opens several slots in a row has to
        // block it again after each one.
        setInputEnabled(true);
        co_return;
    }

    if (const Ref<VisualEffectComponent> effect = VisualEffectComponent::Create(buttonRevealVfxTemplate, slot)) {
        const Ref<SceneObject> effectObject = effect->sceneObject();
        // The content is hidden again while the effect starts and comes back partway through,
        // after the delay.
        if (reveal)
            reveal->setActive(false);
        co_yield RuxoWaitForSeconds(TIME_DELAY_BEFORE_SHOWING_VALUE);
        if (reveal)
            reveal->setActive(true);
        // The reference tests false once the effect's object is destroyed, so this holds the
        // routine until the effect has gone and the fight or the score does not start beneath it.
        while (effectObject)
            co_yield nextFrame;
    }

    if (isFight) {
        // A lost fight is always the last pick: the private wins whenever more picks follow.
        const bool wins = _pickemOutcome->entryCount() > 0;
        // Only a won fight raises the multiplier, and fightAnimation does that itself, so nothing
        // about the multiplier has to be updated here.
        co_yield StartCoroutine(fightAnimation(wins));
        if (wins) {
            // The slot shows the step of 1 that this fight adds, not the running multiplier, which
            // has its own label.
            if (label)
                label->setText(Localize::text(MULTIPLIER_LOCALIZED_TEXT, 1));
            if (background)
                background->setSpriteName(nameOf(buttonBackgroundIcon));
            if (labelObject)
                labelObject->setActive(true);
        } else if (background) {
            // After a loss the slot's label stays off and only the icon changes. No entries
            // remain, so pick goes on to open the remaining slots.
            background->setSpriteName(nameOf(fightLostIcon));
        }
        setInputEnabled(true);
        co_return;
    }

    // A pick of 500 with the multiplier at 3 pays 1500. With the multiplier at 1 the total equals
    // what the slot already shows, so the trail is left out.
    const int64_t total = value * _multiplier;
    if (_multiplier >= 2)
        co_yield StartCoroutine(animateApplyScoreMultiplier(label, total));
    co_yield nextFrame;
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + total));
    // The payout is raised only after the roll-up, which needs the old value as its start. With
    // 2000 won so far and a total of 1500, the label rolls from 2000 to 3500 in payout terms and
    // then the payout becomes 3500.
    presenter->currentPayout += total;
    setInputEnabled(true);
}

// Plays the fight in the middle of the screen while the closed slots are greyed, and returns once
// they have their colour back. A win also raises the multiplier before the routine ends.
Routine VudezadVsRazereBonus::fightAnimation(bool win)
{
    Audio::play(START_FIGHT1);
    Audio::play(START_FIGHT2);
    co_yield StartCoroutine(toggleRemainingSlots(false));
    for (int i = 0; i < Random::range(MIN_NUMBER_OF_FIGHT_FRAMES, MAX_NUMBER_OF_FIGHT_FRAMES); ++i) {
        // The first frame has i at 0 and so shows the first cloud.
        toggleFightStage(i % NUMBER_OF_FIGHT_STAGES == 0 ? AnimationStage::CLOUD1 : AnimationStage::CLOUD2);
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_FIGHT_FRAMES);
    }
    // DEFAULT comes first because it alone switches both result labels off; the win or loss stage
    // then turns on only the one it needs.
    toggleFightStage(AnimationStage::DEFAULT);
    toggleFightStage(win ? AnimationStage::WIN : AnimationStage::LOSS);
    Audio::play(win ? FIGHT_ADVANCE : SARGE_WINS);
    co_yield RuxoWaitForSeconds(TIME_AFTER_FIGHT_FRAMES);
    if (win) {
        // The trail starts at the win label, so the win stage stays up until the multiplier has
        // been updated. A loss does not go back to DEFAULT: its sprite and the game over label
        // stay in view while the remaining slots open.
        co_yield StartCoroutine(animateUpdateScoreMultiplier());
        toggleFightStage(AnimationStage::DEFAULT);
    }
    co_yield StartCoroutine(toggleRemainingSlots(true));
}

// Tints the closed slots grey, or back to white. The slot just picked is already open, so a fight
// leaves it as it is.
Routine VudezadVsRazereBonus::toggleRemainingSlots(bool toShow)
{
    for (const Ref<SceneObject>& slot : slots) {
        if (!isClosed(slot))
            continue;
        // The sprite to tint sits on a second "Button" nested inside the slot's "Button" child.
        const Ref<SceneObject> face = child(child(slot, "Button"), "Button");
        if (const Ref<Sprite> sprite = face ? face->component<Sprite>() : nullptr)
            sprite->setColor(toShow ? Color::white() : EndReveal::GREY);
    }
    co_yield nextFrame;
}

// Flies a sparkle trail between two world positions and returns when it lands. If no effect can be
// created it returns at once, without the sounds, and the callers still update their labels.
Routine VudezadVsRazereBonus::flyTrail(Vec3 from, Vec3 to, float time)
{
    const Ref<VisualEffectComponent> trail =
        VisualEffectComponent::Create(multiplierSparkleTrailVfxTemplate, sceneObject());
    if (!trail)
        co_return;
    const Ref<Transform> mover = trail->transform();
    mover->setPosition(from);
    // The start is set in world space and read back in local space, and the target is converted
    // with this object's transform. The trail is created on this object, so both points are in the
    // same space and can be subtracted.
    const Vec3 start = mover->localPosition();
    const Vec3 end = transform()->toLocal(to);
    const Vec3 delta = end - start;
    Tween::moveTo(trail->sceneObject(), end, {.time = time, .local = true});
    // Turns the trail to face its direction of travel: a delta of (100, 100) gives 45 degrees, and
    // (-100, 0) gives 180.
    mover->setLocalRotation(Quat::euler({0, 0, std::atan2(delta.y, delta.x) * DEGREES_PER_RADIAN}));
    Audio::play(VALUE_MOVE);
    // The tween is started without being waited for, so this pause of the same length is what
    // lines the landing sound up with its end.
    co_yield RuxoWaitForSeconds(time);
    Audio::play(VALUE_LAND);
    // The effect may have been destroyed during the wait, so the reference is tested again.
    if (trail)
        trail->Finish(false);
}

Routine VudezadVsRazereBonus::animateUpdateScoreMultiplier()
{
    // Raised before the first yield, so the new value counts even when the routine has nothing to
    // animate.
    ++_multiplier;
    // The label takes the new multiplier whether or not the trail can be shown.
    const std::string text = Localize::text(MULTIPLIER_LOCALIZED_TEXT, _multiplier);
    if (!multiplierSparkleTrailVfxTemplate || !fightWinMultiplierLabel || !multiplierLabel) {
        if (multiplierLabel)
            multiplierLabel->setText(text);
        co_return;
    }
    co_yield StartCoroutine(flyTrail(fightWinMultiplierLabel->transform()->position(),
        multiplierLabel->transform()->position(), TIME_FROM_FIGHT_TO_MULTIPLIER));
    const Ref<Transform> parent = multiplierLabel->transform()->parent();
    if (const Ref<VisualEffectComponent> pop =
            VisualEffectComponent::Create(multiplierSparklePopVfxTemplate, parent ? parent->sceneObject() : nullptr))
        pop->transform()->setLocalPosition(multiplierLabel->transform()->localPosition());
    // The label changes only after the trail has landed, so the number seems to be brought by it.
    multiplierLabel->setText(text);
}

// Expects newValue to be multiplied already and only updates what the slot shows; the payout is
// left to revealSlot. With a null label nothing is shown, but the total is still paid.
Routine VudezadVsRazereBonus::animateApplyScoreMultiplier(Ref<Label> label, int64_t newValue)
{
    if (!label)
        co_return;
    const std::string text = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(newValue), true);
    // Without the trail the slot still shows the multiplied total that is paid.
    if (!multiplierSparkleTrailVfxTemplate || !multiplierLabel) {
        label->setText(text);
        co_return;
    }
    co_yield StartCoroutine(flyTrail(
        multiplierLabel->transform()->position(), label->transform()->position(), TIME_FROM_MULTIPLIER_TO_PICK));
    const Ref<Transform> parent = label->transform()->parent();
    VisualEffectComponent::Create(multiplierSparklePopVfxTemplate, parent ? parent->sceneObject() : nullptr);
    label->setText(text);
}

// Moves only the label and leaves currentPayout alone. Both ends go through paidFor, as the slot
// amounts do, so the score and the slots use the same scale.
Routine VudezadVsRazereBonus::animateScore(int64_t startScore, int64_t endScore)
{
    if (scoreVfxParent) {
        if (const Ref<VisualEffectComponent> effect =
                scoreVfxParent->componentInChildren<VisualEffectComponent>(Include::Inactive))
            effect->Play();
    }
    co_yield StartCoroutine(
        SlotUtils::rollup(BonusGamePresenter::paidFor(startScore), BonusGamePresenter::paidFor(endScore), scoreLabel));
}

// Opens what is left and ends the game. Both paths in pick that find no more entries lead here,
// and it is the last step of either.
Routine VudezadVsRazereBonus::revealRemainingSlots()
{
    setInputEnabled(false);
    for (int i = 0; i < slots.count(); ++i) {
        if (!isClosed(slots[i]))
            continue;
        // These picks come from the outcome's reveals and not from its entries, and passing false
        // keeps them out of the score.
        co_yield StartCoroutine(revealSlot(slots[i], _pickemOutcome->getNextReveal(), false));
        // revealSlot turned input on again for the greyed slot, so it is blocked once more before
        // the pause.
        setInputEnabled(false);
        // Once the player taps, the rest open at once and in silence.
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(EndReveal::step(revealWait, REVEAL_NOT_CHOSEN, TIME_BETWEEN_REVEALS, true));
    }
    co_yield RuxoWaitForSeconds(TIME_TO_WAIT_AFTER_GAME_END);
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
